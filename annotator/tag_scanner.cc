// tag_scanner -- a page's bytes read as HTML reads them (text, tags and
// their values, comments, raw text), carried from one line to the next.
#include "annotator/tag_scanner.h"

#include "common/text.h"

namespace annotator {

namespace {

// Longer than every name the scan tells apart.
constexpr size_t kNameLimit = 10;
constexpr size_t kNone = std::string_view::npos;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void append_bounded(std::string* name, char c) {
  if (name->size() < kNameLimit) *name += common::lower_byte(c);
}

bool is_raw_text_element(std::string_view name) {
  switch (name.size()) {
    case 3:
      return name == "xmp";
    case 5:
      return name == "style" || name == "title";
    case 6:
      return name == "script";
    case 8:
      return name == "textarea" || name == "noscript";
    default:
      return false;
  }
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view without_outer_blanks(std::string_view value) {
  while (!value.empty() && is_blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && is_blank(value.back())) value.remove_suffix(1);
  return value;
}

}  // namespace

// Right after "=" an unquoted value begins with the next byte.
bool TagScanner::in_href_value() const {
  if (place_ == Place::after_equals) {
    return !end_tag_ && !href_taken_ && std::string_view(attribute_) == "href";
  }
  return in_href_ && (place_ == Place::quoted || place_ == Place::unquoted);
}

void TagScanner::read_lines(std::string_view lines) {
  while (!lines.empty()) {
    size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    // Line reading drops the CR of a CR LF; so does this.
    if (end != kNone && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    begin_line(line);
    read(line);
    if (end == kNone) return;
    end_line();
    lines.remove_prefix(end + 1);
  }
}

void TagScanner::begin_line(std::string_view line) {
  if (check_quote_) check_carried_quote(line);
}

void TagScanner::end_line() {
  line_end(nullptr);
}

void TagScanner::read_text(std::string_view bytes) {
  if (!bytes.empty() && listener_) listener_->text(bytes);
}

// Text, quoted values, comments and the rest of a bogus comment change
// nothing until one of a few bytes, so the scan goes from one such byte to
// the next: a page is mostly text.
void TagScanner::read(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    size_t next = at;
    if (place_ == Place::text) {
      next = bytes.find('<', at);
      read_text(bytes.substr(at, next == kNone ? kNone : next - at));
    } else if (place_ == Place::quoted && !after_lt_) {
      const char stops[] = {quote_, '<'};
      next = bytes.find_first_of(std::string_view(stops, 2), at);
    } else if (place_ == Place::comment) {
      next = bytes.find('-', at);
    } else if (place_ == Place::bogus) {
      next = bytes.find('>', at);
    } else if (place_ == Place::raw_text && raw_matched_ == 0) {
      next = bytes.find('<', at);
    }
    if (next == kNone) return;
    read_byte(bytes.data() + next);
    at = next + 1;
  }
}

void TagScanner::begin_tag(char c, bool end_tag) {
  place_ = Place::tag_name;
  end_tag_ = end_tag;
  name_.assign(1, common::lower_byte(c));
  href_taken_ = false;
}

void TagScanner::end_tag_here() {
  place_ = Place::text;
  in_href_ = false;
  if (listener_) listener_->tag_ended();
  if (!end_tag_ && is_raw_text_element(name_)) {
    place_ = Place::raw_text;
    raw_end_ = "</" + name_;
    raw_matched_ = 0;
  }
}

void TagScanner::begin_value(const char* at) {
  in_href_ = !end_tag_ && !href_taken_ && std::string_view(attribute_) == "href";
  if (in_href_) href_taken_ = true;
  value_start_ = at;
  value_line_ = lines_;
  swallowed_tag_ = false;
  after_lt_ = false;
}

// An href value that does not end on the line it began on, or that the line
// end ends, is no link: a line's link is read from that line.
void TagScanner::end_value(const char* at, bool at_line_end) {
  if (!in_href_) return;
  in_href_ = false;
  bool whole = !at_line_end && value_line_ == lines_ && at != nullptr;
  std::string_view value =
      whole ? std::string_view(value_start_, static_cast<size_t>(at - value_start_)) : "";
  if (listener_) listener_->href(without_outer_blanks(value), whole);
}

// Raw text ends only at its own end tag; a "<" or a quote in a script is text.
void TagScanner::read_raw_text(char c) {
  if (raw_matched_ < raw_end_.size() && common::lower_byte(c) == raw_end_[raw_matched_]) {
    ++raw_matched_;
    return;
  }
  bool ended = raw_matched_ == raw_end_.size() && (is_space(c) || c == '>' || c == '/');
  raw_matched_ = c == '<' ? 1 : 0;
  if (!ended) return;
  end_tag_ = true;
  name_ = raw_end_.substr(2);
  place_ = Place::in_tag;
  if (c == '>') end_tag_here();
}

void TagScanner::read_in_tag(const char* at) {
  char c = *at;
  switch (place_) {
    case Place::tag_name:
      if (is_space(c) || c == '/') {
        place_ = Place::in_tag;
      } else if (c == '>') {
        end_tag_here();
      } else {
        append_bounded(&name_, c);
      }
      return;
    case Place::in_tag:
      if (c == '>') return end_tag_here();
      if (is_space(c) || c == '/') return;
      place_ = Place::attribute_name;
      attribute_.assign(1, common::lower_byte(c));
      return;
    case Place::attribute_name:
    case Place::after_attribute_name:
      if (c == '>') return end_tag_here();
      if (c == '=') {
        place_ = Place::after_equals;
      } else if (c == '/') {
        place_ = Place::in_tag;
      } else if (is_space(c)) {
        place_ = Place::after_attribute_name;
      } else if (place_ == Place::attribute_name) {
        append_bounded(&attribute_, c);
      } else {
        place_ = Place::attribute_name;
        attribute_.assign(1, common::lower_byte(c));
      }
      return;
    case Place::after_equals:
      if (is_space(c)) return;
      if (c == '>') return end_tag_here();
      if (c == '"' || c == '\'') {
        place_ = Place::quoted;
        quote_ = c;
        begin_value(at + 1);
        return;
      }
      place_ = Place::unquoted;
      begin_value(at);
      return;
    case Place::quoted:
      if (after_lt_) {
        after_lt_ = false;
        if (is_letter(c) || c == '/') swallowed_tag_ = true;
      }
      if (c == quote_) {
        end_value(at, false);
        place_ = Place::in_tag;
      } else if (c == '<') {
        after_lt_ = true;
      }
      return;
    case Place::unquoted:
      if (is_space(c)) {
        end_value(at, false);
        place_ = Place::in_tag;
      } else if (c == '>') {
        end_value(at, false);
        end_tag_here();
      }
      return;
    default:
      return;
  }
}

// "<!-->" and "<!--->" end a comment as soon as it begins, as in HTML; so do
// "-->" and "--!>".
void TagScanner::read_comment(char c) {
  switch (place_) {
    case Place::markup:
      place_ = c == '-' ? Place::markup_dash : c == '>' ? Place::text : Place::bogus;
      return;
    case Place::markup_dash:
      place_ = c == '-' ? Place::comment_start : c == '>' ? Place::text : Place::bogus;
      return;
    case Place::comment_start:
      place_ = c == '-' ? Place::comment_start_dash : c == '>' ? Place::text : Place::comment;
      return;
    case Place::comment_start_dash:
      place_ = c == '-' ? Place::comment_end : c == '>' ? Place::text : Place::comment;
      return;
    case Place::comment:
      if (c == '-') place_ = Place::comment_end_dash;
      return;
    case Place::comment_end_dash:
      place_ = c == '-' ? Place::comment_end : Place::comment;
      return;
    case Place::comment_end:
      if (c == '-') return;
      place_ = c == '>' ? Place::text : c == '!' ? Place::comment_end_bang : Place::comment;
      return;
    case Place::comment_end_bang:
      place_ = c == '-' ? Place::comment_end_dash : c == '>' ? Place::text : Place::comment;
      return;
    default:
      return;
  }
}

void TagScanner::read_byte(const char* at) {
  char c = *at;
  switch (place_) {
    case Place::text:
      place_ = Place::tag_open;  // the byte is "<"
      return;
    case Place::tag_open:
      if (is_letter(c)) return begin_tag(c, false);
      if (c == '/') {
        place_ = Place::end_tag_open;
      } else if (c == '!') {
        place_ = Place::markup;
      } else if (c == '?') {
        place_ = Place::bogus;
      } else if (c != '<') {
        place_ = Place::text;  // "a < b" is text
        read_text("<");
      }
      return;
    case Place::end_tag_open:
      if (is_letter(c)) return begin_tag(c, true);
      place_ = c == '>' ? Place::text : Place::bogus;
      return;
    case Place::bogus:
      if (c == '>') place_ = Place::text;
      return;
    case Place::raw_text:
      return read_raw_text(c);
    default:
      if (place_ >= Place::markup && place_ <= Place::comment_end_bang) return read_comment(c);
      return read_in_tag(at);
  }
}

// A quoted value that swallowed a tag, or runs on past another line end, is
// a typo: its tag is taken to end where its line ends, so that it stays on
// its line and the lines after it are read as written.
void TagScanner::line_end(const char* at) {
  if (place_ == Place::unquoted) {
    end_value(at, true);
    place_ = Place::in_tag;
  } else if (place_ == Place::quoted) {
    if (swallowed_tag_) {
      int64_t line = value_line_;
      end_tag_here();
      if (listener_) listener_->unclosed_quote(line + 1);
    } else {
      check_quote_ = true;
    }
    after_lt_ = false;
  } else if (place_ == Place::text) {
    read_text("\n");
  } else {
    static const char kLineEnd = '\n';
    read_byte(&kLineEnd);
  }
  ++lines_;
  if (listener_) listener_->line_ended();
}

// At the start of a line that a quoted value goes on into: it must end
// before any tag and on this line, else it was a typo of the line before.
void TagScanner::check_carried_quote(std::string_view line) {
  check_quote_ = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == quote_) return;
    if (line[i] == '<' && i + 1 < line.size() && (is_letter(line[i + 1]) || line[i + 1] == '/')) {
      break;
    }
  }
  int64_t line_number = value_line_;
  end_tag_here();
  if (listener_) listener_->unclosed_quote(line_number + 1);
}

}  // namespace annotator
