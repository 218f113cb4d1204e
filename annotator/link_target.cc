// link_target -- the link target of a page line, as the page writes it and
// as it is requested.
#include "annotator/link_target.h"

#include <cstdint>

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

char lower_byte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

size_t skip_blanks(std::string_view line, size_t at) {
  while (at < line.size() && is_blank(line[at])) ++at;
  return at;
}

// An attribute value: [begin, end) without its outer blanks; `next` is the
// index after it (after its closing quote).
struct Value {
  size_t begin, end, next;
};

// The value that starts at `at` (right after "=" and the blanks after it);
// false when it does not end on the line.
bool read_value(std::string_view line, size_t at, Value* value) {
  if (at < line.size() && (line[at] == '"' || line[at] == '\'')) {
    size_t closing = line.find(line[at], at + 1);
    if (closing == kNone) return false;
    size_t begin = skip_blanks(line, at + 1), end = closing;
    while (end > begin && is_blank(line[end - 1])) --end;
    *value = {begin, end, closing + 1};
    return true;
  }
  size_t end = line.find_first_of(" \t>", at);
  if (end == kNone) return false;
  *value = {at, end, end};
  return true;
}

// Index of the "=" of an href attribute whose name starts at `at`, or kNone.
size_t href_equals_sign(std::string_view line, size_t at) {
  if (at > 0 && !is_blank(line[at - 1])) return kNone;
  if (line.size() - at < 4) return kNone;
  for (size_t i = 0; i < 4; ++i) {
    if (lower_byte(line[at + i]) != "href"[i]) return kNone;
  }
  size_t sign = skip_blanks(line, at + 4);
  return sign < line.size() && line[sign] == '=' ? sign : kNone;
}

void append_utf8(uint32_t code, std::string* out) {
  // What a browser makes of a reference to no character.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    *out += static_cast<char>(code);
  } else if (code < 0x800) {
    *out += static_cast<char>(0xC0 | (code >> 6));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out += static_cast<char>(0xE0 | (code >> 12));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (code >> 18));
    *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

int digit_value(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  char lower = lower_byte(c);
  if (hex && lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// The length of a numeric reference "&#NN;" or "&#xHH;" at the start of
// `text`, its code in `code`; 0 when there is none.
size_t numeric_reference(std::string_view text, uint32_t* code) {
  if (text.size() < 4 || text[1] != '#') return 0;
  bool hex = lower_byte(text[2]) == 'x';
  size_t at = hex ? 3 : 2, first_digit = at;
  uint32_t value = 0;
  for (int d; at < text.size() && (d = digit_value(text[at], hex)) >= 0; ++at) {
    // Past the last character any value is as good as another.
    value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
  }
  if (at == first_digit || at == text.size() || text[at] != ';') return 0;
  *code = value;
  return at + 1;
}

// The length of the reference at the start of `text`, its text in `out`;
// 0 when `text` starts with no reference.
size_t reference(std::string_view text, std::string* out) {
  static const struct {
    std::string_view name, text;
  } kNamed[] = {{"&amp;", "&"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}};
  for (const auto& named : kNamed) {
    if (text.substr(0, named.name.size()) == named.name) {
      *out += named.text;
      return named.name.size();
    }
  }
  uint32_t code = 0;
  size_t length = numeric_reference(text, &code);
  if (length > 0) append_utf8(code, out);
  return length;
}

std::string decoded_references(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t amp = text.find('&', at);
    out.append(text.substr(at, amp == kNone ? kNone : amp - at));
    if (amp == kNone) break;
    size_t length = reference(text.substr(amp), &out);
    if (length == 0) out += '&';
    at = amp + (length == 0 ? 1 : length);
  }
  return out;
}

// Where the scan is: a line may start in the middle of a tag begun on an
// earlier line, so until its first "<" or ">" it could be either.
enum class Place { unknown, in_tag, between_tags };

}  // namespace

bool find_absolute_target(std::string_view line, std::string_view* target) {
  Place place = Place::unknown;
  size_t at = 0;
  while (at < line.size()) {
    char c = line[at];
    if (c == '<' || c == '>') {
      place = c == '<' ? Place::in_tag : Place::between_tags;
      ++at;
      continue;
    }
    if (place == Place::between_tags) {
      ++at;
      continue;
    }
    size_t sign = href_equals_sign(line, at);
    bool is_href = sign != kNone;
    // Other attributes' values are skipped whole, so a ">" or an "href"
    // inside them means nothing.
    if (!is_href && c == '=' && place == Place::in_tag) sign = at;
    if (sign == kNone) {
      ++at;
      continue;
    }
    Value value;
    if (!read_value(line, skip_blanks(line, sign + 1), &value)) return false;
    std::string_view text = line.substr(value.begin, value.end - value.begin);
    if (is_href && text.find("://") != kNone) {
      *target = text;
      return true;
    }
    at = value.next;
  }
  return false;
}

std::string_view request_form(std::string_view target, std::string* storage) {
  std::string_view request = target;
  if (target.find('&') != kNone) {
    *storage = decoded_references(target);
    request = *storage;
  }
  return request.substr(0, request.find('#'));
}

}  // namespace annotator
