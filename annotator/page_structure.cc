// page_structure -- what a reader of the page sees around a place in it: the
// links of its line, the <a> element, table row and cell, list item or
// paragraph it stands in, and the last link before it.
#include "annotator/page_structure.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "common/text.h"
#include "common/url_reference.h"
#include "platform/process.h"

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;
// How far past a placeholder its cell is looked at; a longer rest is no
// cell that holds only the placeholder.
constexpr size_t kRestLimit = 4096;

// What a tag name means to the structure, found once per tag by its length
// and bytes: a page is mostly tags.
enum TagTrait : unsigned {
  kInline = 1,      // stands inside a line of text without ending what is around it
  kCell = 2,        // td, th
  kRow = 4,         // tr
  kTablePart = 8,   // table, tbody, thead, tfoot: their end tags end a row
  kBlock = 16,      // its start tag ends an <a> never closed
  kContainer = 32,  // a cell, list item, paragraph or definition
  kBody = 64,
};

// A name of up to 7 bytes as one number, its length in the top byte.
constexpr uint64_t name_key(std::string_view name) {
  uint64_t key = static_cast<uint64_t>(name.size()) << 56;
  for (size_t i = 0; i < name.size() && i < 7; ++i) {
    key |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  }
  return key;
}

unsigned traits_of(std::string_view name) {
  struct Entry {
    uint64_t key;
    unsigned traits;
    constexpr Entry(std::string_view n, unsigned t) : key(name_key(n)), traits(t) {}
  };
  static constexpr Entry kEntries[] = {
      {"a", kInline},
      {"b", kInline},
      {"i", kInline},
      {"q", kInline},
      {"s", kInline},
      {"u", kInline},
      {"p", kBlock | kContainer},
      {"br", kInline},
      {"em", kInline},
      {"tt", kInline},
      {"mb", kInline},
      {"td", kCell | kBlock | kContainer},
      {"th", kCell | kBlock | kContainer},
      {"tr", kRow | kBlock},
      {"li", kBlock | kContainer},
      {"dd", kContainer},
      {"dt", kContainer},
      {"h1", kBlock},
      {"h2", kBlock},
      {"h3", kBlock},
      {"h4", kBlock},
      {"h5", kBlock},
      {"h6", kBlock},
      {"big", kInline},
      {"kbd", kInline},
      {"sub", kInline},
      {"sup", kInline},
      {"var", kInline},
      {"wbr", kInline},
      {"div", kBlock},
      {"abbr", kInline},
      {"code", kInline},
      {"font", kInline},
      {"mark", kInline},
      {"nobr", kInline},
      {"samp", kInline},
      {"span", kInline},
      {"body", kBody},
      {"small", kInline},
      {"table", kTablePart | kBlock},
      {"tbody", kTablePart},
      {"thead", kTablePart},
      {"tfoot", kTablePart},
      {"strike", kInline},
      {"strong", kInline},
  };
  if (name.size() > 7) return 0;
  uint64_t key = name_key(name);
  for (const Entry& entry : kEntries) {
    if (entry.key == key) return entry.traits;
  }
  return 0;
}

bool is_inline_tag(std::string_view name) {
  return (traits_of(name) & kInline) != 0;
}

bool is_cell(std::string_view name) {
  return (traits_of(name) & kCell) != 0;
}

bool ends_row(unsigned traits, bool end_tag) {
  return (traits & kRow) != 0 || (end_tag && (traits & kTablePart) != 0);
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
    c = common::lower_byte(c);
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) break;
    name += c;
    ++at;
  }
  return name;
}

// The line after a placeholder in a table cell, up to the cell's end: true
// when it shows nothing but blanks, brackets, inline tags and comments.
bool rest_of_cell_clean(std::string_view rest, std::string_view placeholder) {
  size_t at = 0;
  while (at < rest.size()) {
    if (at > kRestLimit) return false;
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
    if (is_cell(name) || ends_row(traits_of(name), true)) return true;
    if (!is_inline_tag(name)) return false;
    at = rest.find('>', at);
    if (at == kNone) return true;
    ++at;
  }
  return true;
}

enum class LinkKind { none, absolute, relative };

// What an href value is: absolute when it holds "://" (as links were
// always told); relative, with a base, when it has no scheme of its own and
// is more than a fragment; else no link of a download (a mail address, a
// script, a place on the same page).
LinkKind link_kind(std::string_view value, bool with_base) {
  if (value.find("://") != kNone) return LinkKind::absolute;
  if (!with_base || value.empty() || value[0] == '#') return LinkKind::none;
  return common::scheme_length(std::string(value)) == 0 ? LinkKind::relative : LinkKind::none;
}

// Whether `text` shows nothing but blanks (non-breaking ones included) and
// brackets.
bool is_clean_text(std::string_view text) {
  while (!text.empty()) {
    size_t length = clean_byte_length(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

}  // namespace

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
  std::string_view name = scanner_.tag_name();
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
  bool anchor = std::string_view(name) == "a";
  if (!end_tag && pending_) settle_link(!anchor);
  pending_.reset();
  if (anchor) {
    if (open_anchor_ != 0) close_anchor(open_anchor_, true);
    open_anchor_ = end_tag ? 0 : tags_;
    return;
  }
  read_structure_tag(name, end_tag);
}

// An <a> never closed ends where the next block begins; a row ends at
// "</tr", the next "<tr" and the end of its table or table part.
void PageStructure::read_structure_tag(const std::string& name, bool end_tag) {
  unsigned traits = traits_of(name);
  bool ends_anchor = end_tag ? (traits & kBody) != 0 : (traits & kBlock) != 0;
  if (ends_anchor && open_anchor_ != 0) {
    close_anchor(open_anchor_, false);
    open_anchor_ = 0;
  }
  if ((traits & kInline) == 0) {
    note_content();
    in_container_ = !end_tag && (traits & kContainer) != 0;
  }
  if (ends_row(traits, end_tag)) {
    row_ = end_tag ? 0 : tags_;
    cell_ = 0;
  }
  if ((traits & kCell) != 0) {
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
