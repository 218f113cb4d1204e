// tag_scanner -- where a page's bytes stand (text, a tag, an attribute
// value, a comment), carried from one line to the next.
#include "annotator/tag_scanner.h"

namespace annotator {

namespace {

// Longer than every name the scan tells apart.
constexpr size_t kNameLimit = 8;

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower_byte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

uint64_t TagScanner::anchor_tag() const {
  bool in_tag = place_ == Place::tag_name || place_ == Place::in_tag || in_value();
  return in_tag && !end_tag_ && name_ == "a" ? tag_ : 0;
}

// Text, quoted values and the rest of a bogus comment change nothing until
// their one ending byte, so the scan goes from one such byte to the next:
// a page is mostly text.
void TagScanner::read(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    char ending = place_ == Place::text                            ? '<'
                  : place_ == Place::quoted                        ? quote_
                  : place_ == Place::bogus                         ? '>'
                  : place_ == Place::raw_text && raw_matched_ == 0 ? '<'
                                                                   : 0;
    if (ending != 0) {
      at = bytes.find(ending, at);
      if (at == std::string_view::npos) return;
    }
    read(bytes[at++]);
  }
}

void TagScanner::begin_tag(char c, bool end_tag) {
  place_ = Place::tag_name;
  end_tag_ = end_tag;
  name_.assign(1, lower_byte(c));
  tag_ = ++tags_;
}

void TagScanner::name_ended() {
  if (name_ != "tr") return;
  ++row_tags_;
  row_open_ = !end_tag_;
}

void TagScanner::tag_ended() {
  place_ = Place::text;
  if (end_tag_) {
    if (name_ == "a") open_anchor_ = 0;
    return;
  }
  // A new <a> ends the one before, as in HTML.
  if (name_ == "a") open_anchor_ = tag_;
  if (name_ == "script" || name_ == "style") {
    place_ = Place::raw_text;
    raw_end_ = "</" + name_;
    raw_matched_ = 0;
  }
}

// Raw text ends only at its own end tag; a "<" or a quote in a script is text.
void TagScanner::read_raw_text(char c) {
  if (raw_matched_ < raw_end_.size() && lower_byte(c) == raw_end_[raw_matched_]) {
    ++raw_matched_;
    return;
  }
  bool ended = raw_matched_ == raw_end_.size() && (is_space(c) || c == '>' || c == '/');
  raw_matched_ = c == '<' ? 1 : 0;
  if (!ended) return;
  end_tag_ = true;
  name_ = raw_end_.substr(2);
  tag_ = ++tags_;
  place_ = Place::in_tag;
  if (c == '>') tag_ended();
}

void TagScanner::read(char c) {
  switch (place_) {
    case Place::text:
      if (c == '<') place_ = Place::tag_open;
      return;
    case Place::tag_open:
      if (is_letter(c)) return begin_tag(c, false);
      dashes_ = 0;
      if (c == '/') {
        place_ = Place::end_tag_open;
      } else if (c == '!') {
        place_ = Place::markup;
      } else if (c == '?') {
        place_ = Place::bogus;
      } else if (c != '<') {
        place_ = Place::text;  // "a < b" is text
      }
      return;
    case Place::end_tag_open:
      if (is_letter(c)) return begin_tag(c, true);
      place_ = c == '>' ? Place::text : Place::bogus;
      return;
    case Place::tag_name:
      if (!is_space(c) && c != '/' && c != '>') {
        if (name_.size() < kNameLimit) name_ += lower_byte(c);
        return;
      }
      name_ended();
      place_ = Place::in_tag;
      if (c == '>') tag_ended();
      return;
    case Place::in_tag:
      if (c == '>') tag_ended();
      if (c == '=') place_ = Place::after_equals;
      return;
    case Place::after_equals:
      if (is_space(c)) return;
      if (c == '>') return tag_ended();
      if (c == '"' || c == '\'') {
        place_ = Place::quoted;
        quote_ = c;
        return;
      }
      place_ = Place::unquoted;
      return;
    case Place::quoted:
      if (c == quote_) place_ = Place::in_tag;
      return;
    case Place::unquoted:
      if (is_space(c)) place_ = Place::in_tag;
      if (c == '>') tag_ended();
      return;
    case Place::markup:
      if (c == '-' && ++dashes_ == 2) {
        place_ = Place::comment;
        dashes_ = 0;
        return;
      }
      if (c != '-') place_ = c == '>' ? Place::text : Place::bogus;
      return;
    case Place::comment:
      if (c == '>' && dashes_ >= 2) place_ = Place::text;
      dashes_ = c == '-' ? dashes_ + 1 : 0;
      return;
    case Place::bogus:
      if (c == '>') place_ = Place::text;
      return;
    case Place::raw_text:
      return read_raw_text(c);
  }
}

}  // namespace annotator
