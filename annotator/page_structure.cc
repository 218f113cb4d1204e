// page_structure -- what a reader of the page sees around a place in it: the
// links of its line, the <a> element, table row and cell, list item or
// paragraph it stands in, and the last link before it.
#include "annotator/page_structure.h"

#include <utility>

#include "common/url_reference.h"
#include "platform/process.h"

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;
// How far past a placeholder its cell is looked at; a longer rest is no
// cell that holds only the placeholder.
constexpr size_t kRestLimit = 64 * 1024;

bool one_of(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names) {
    if (name == candidate) return true;
  }
  return false;
}

// Tags that stand inside a line of text without ending what is around them.
bool is_inline_tag(const std::string& name) {
  return one_of(name, {"a",      "abbr",   "b",   "big",  "br", "code", "em",   "font",  "i",
                       "kbd",    "mark",   "mb",  "nobr", "q",  "s",    "samp", "small", "span",
                       "strike", "strong", "sub", "sup",  "tt", "u",    "var",  "wbr"});
}

bool is_cell(const std::string& name) {
  return name == "td" || name == "th";
}

bool ends_row(const std::string& name, bool end_tag) {
  if (name == "tr") return true;
  return end_tag && one_of(name, {"table", "tbody", "thead", "tfoot"});
}

// An <a> that is never closed ends where the next block begins.
bool ends_open_anchor(const std::string& name, bool end_tag) {
  if (end_tag) return name == "body";
  return one_of(name,
                {"p", "li", "tr", "td", "th", "div", "h1", "h2", "h3", "h4", "h5", "h6", "table"});
}

bool is_container(const std::string& name) {
  return one_of(name, {"td", "th", "li", "p", "dd", "dt"});
}

bool is_nbsp_reference(std::string_view text) {
  for (std::string_view form : {"&nbsp;", "&#160;", "&#xa0;", "&#xA0;", "&#XA0;"}) {
    if (text.substr(0, form.size()) == form) return true;
  }
  return false;
}

size_t clean_byte_length(std::string_view text) {
  unsigned char c = static_cast<unsigned char>(text[0]);
  if (std::string_view(" \t\r\n\f()[]{}").find(static_cast<char>(c)) != kNone) return 1;
  if (c == 0xA0) return 1;  // a non-breaking space in Latin-1
  if (c == 0xC2 && text.size() > 1 && static_cast<unsigned char>(text[1]) == 0xA0) return 2;
  if (c == '&' && is_nbsp_reference(text)) return text.find(';') + 1;
  return 0;
}

std::string lower_letters_at(std::string_view text, size_t at) {
  std::string name;
  while (at < text.size() && name.size() < 10) {
    char c = text[at];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) break;
    name += c;
    ++at;
  }
  return name;
}

// The line after a placeholder in a table cell, up to the cell's end: true
// when it shows nothing but blanks, brackets, inline tags and comments.
bool rest_of_cell_clean(std::string_view rest, std::string_view placeholder) {
  if (rest.size() > kRestLimit) rest = rest.substr(0, kRestLimit);
  size_t at = 0;
  while (at < rest.size()) {
    if (!placeholder.empty() && rest.substr(at, placeholder.size()) == placeholder) {
      at += placeholder.size();
      continue;
    }
    if (rest[at] != '<') {
      size_t length = clean_byte_length(rest.substr(at));
      if (length == 0) return false;
      at += length;
      continue;
    }
    if (rest.substr(at, 4) == "<!--") {
      size_t end = rest.find("-->", at + 4);
      if (end == kNone) return true;
      at = end + 3;
      continue;
    }
    bool end_tag = rest.substr(at + 1, 1) == "/";
    std::string name = lower_letters_at(rest, at + 1 + (end_tag ? 1 : 0));
    if (is_cell(name) || ends_row(name, true)) return true;
    if (!is_inline_tag(name)) return false;
    at = rest.find('>', at);
    if (at == kNone) return true;
    ++at;
  }
  return true;
}

}  // namespace

LinkKind link_kind(std::string_view value, bool with_base) {
  if (value.find("://") != kNone) return LinkKind::absolute;
  if (!with_base || value.empty() || value[0] == '#') return LinkKind::none;
  return common::scheme_length(std::string(value)) == 0 ? LinkKind::relative : LinkKind::none;
}

bool is_clean_text(std::string_view text) {
  while (!text.empty()) {
    size_t length = clean_byte_length(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::vector<int64_t> PageStructure::take_unclosed_quotes() {
  return std::exchange(unclosed_quotes_, {});
}

void PageStructure::unclosed_quote(int64_t line) {
  if (unclosed_quotes_.empty() || unclosed_quotes_.back() != line) {
    unclosed_quotes_.push_back(line);
  }
}

void PageStructure::note_content() {
  cell_clean_ = false;
  last_absolute_.clean_after = false;
  last_relative_.clean_after = false;
}

void PageStructure::text(std::string_view bytes) {
  if (text_held_) return;
  bool watched = cell_clean_ || last_absolute_.clean_after || last_relative_.clean_after;
  if (watched && !is_clean_text(bytes)) note_content();
}

void PageStructure::href(std::string_view value, bool whole) {
  const std::string& name = scanner_.tag_name();
  if (scanner_.end_tag() || (name != "a" && name != "area") || !whole) return;
  LinkKind kind = link_kind(value, !base_.empty());
  if (kind == LinkKind::none) return;
  line_links_.push_back({value, kind == LinkKind::absolute});
  pending_absolute_ = kind == LinkKind::absolute;
  // No copy is kept of a target too long to be fetched.
  if (value.size() > platform::kLongestArgument) {
    pending_.emplace();
  } else if (pending_absolute_) {
    pending_.emplace(value);
  } else {
    pending_ = common::resolved_reference(std::string(base_), std::string(value));
  }
}

// The link of the start tag just ended becomes the last of its kind, with
// the place it stands in.
void PageStructure::settle_link(bool area) {
  Spot& spot = pending_absolute_ ? last_absolute_ : last_relative_;
  spot = Spot();
  spot.valid = !pending_->empty();
  spot.target = std::move(*pending_);
  pending_.reset();
  spot.anchor = area ? 0 : tags_;
  spot.row = row_;
  spot.cell = cell_;
  spot.in_container = in_container_;
  if (area) {
    spot.closed = spot.clean_after = true;
    spot.closed_line = scanner_.lines_read();
  }
}

void PageStructure::close_anchor(uint64_t anchor, bool cleanly) {
  for (Spot* spot : {&last_absolute_, &last_relative_}) {
    if (spot->anchor != anchor || spot->closed) continue;
    spot->closed = true;
    spot->clean_after = cleanly;
    spot->closed_line = scanner_.lines_read();
  }
}

void PageStructure::tag_ended() {
  ++tags_;
  const std::string& name = scanner_.tag_name();
  bool end_tag = scanner_.end_tag();
  bool anchor = name == "a";
  if (!end_tag && (anchor || name == "area") && pending_) settle_link(!anchor);
  pending_.reset();
  if (anchor) {
    if (open_anchor_ != 0) close_anchor(open_anchor_, true);
    open_anchor_ = end_tag ? 0 : tags_;
    return;
  }
  read_structure_tag(name, end_tag);
}

void PageStructure::read_structure_tag(const std::string& name, bool end_tag) {
  if (ends_open_anchor(name, end_tag) && open_anchor_ != 0) {
    close_anchor(open_anchor_, false);
    open_anchor_ = 0;
  }
  if (!is_inline_tag(name)) {
    note_content();
    in_container_ = !end_tag && is_container(name);
  }
  if (ends_row(name, end_tag)) {
    row_ = end_tag ? 0 : tags_;
    cell_ = 0;
  }
  if (is_cell(name)) {
    cell_ = end_tag ? 0 : tags_;
    cell_clean_ = !end_tag;
  }
}

bool PageStructure::belongs(const Spot& spot, std::string_view rest,
                            std::string_view placeholder) const {
  if (!spot.valid) return false;
  if (spot.anchor != 0 && spot.anchor == open_anchor_) return true;
  if (spot.row != 0 && spot.row == row_ && cell_ != 0 && cell_ != spot.cell && cell_clean_ &&
      rest_of_cell_clean(rest, placeholder)) {
    return true;
  }
  return spot.closed && spot.clean_after &&
         (spot.in_container || spot.closed_line == scanner_.lines_read());
}

std::optional<std::string_view> PageStructure::carried_target(std::string_view rest,
                                                              std::string_view placeholder) const {
  for (const Spot* spot : {&last_absolute_, &last_relative_}) {
    if (belongs(*spot, rest, placeholder)) return std::string_view(spot->target);
  }
  return std::nullopt;
}

}  // namespace annotator
