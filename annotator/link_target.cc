// link_target -- the link target of a page line, as the page writes it and
// as it is requested.
#include "annotator/link_target.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "annotator/named_references.h"
#include "common/url_cleaning.h"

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

// The length of the reference at the start of `text` (at its "&"), its
// characters appended to `codes`; 0 when `text` starts with no reference.
size_t reference(std::string_view text, std::u32string* codes) {
  if (size_t named = named_reference(text.substr(1), codes)) return named + 1;
  uint32_t code = 0;
  size_t length = numeric_reference(text, &code);
  // What a browser makes of a reference to no character.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (length > 0) *codes += static_cast<char32_t>(code);
  return length;
}

// The characters of `text`, its references decoded, its bytes read in
// `encoding`.
std::u32string decoded_characters(std::string_view text, PageEncoding encoding) {
  std::u32string codes;
  codes.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t amp = text.find('&', at);
    append_decoded(text.substr(at, amp == kNone ? kNone : amp - at), encoding, &codes);
    if (amp == kNone) break;
    size_t length = reference(text.substr(amp), &codes);
    if (length == 0) codes += U'&';
    at = amp + (length == 0 ? 1 : length);
  }
  return codes;
}

bool all_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// A character of the query that the page's encoding has no byte for goes
// out as a browser sends it: its numeric reference, escaped.
void append_query_character(char32_t code, PageEncoding encoding, std::string* out) {
  if (append_encoded(code, encoding, out)) return;
  *out += "%26%23" + std::to_string(code) + "%3B";
}

// The request form of decoded characters: the fragment dropped, the host
// and the path in UTF-8, the query (not in ftp links) in the page's encoding.
std::string request_bytes(const std::u32string& codes, PageEncoding encoding) {
  std::u32string_view text(codes);
  text = text.substr(0, text.find(U'#'));
  size_t host = text.find(U"://");
  bool ftp = host != kNone && host == 3 && (text[0] | 0x20) == U'f' && (text[1] | 0x20) == U't' &&
             (text[2] | 0x20) == U'p';
  size_t query = ftp ? kNone : text.find(U'?');
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (i < query) {
      append_utf8(text[i], &out);
    } else {
      append_query_character(text[i], encoding, &out);
    }
  }
  return out;
}

// [begin, end) of the host in `url`: after "://" and any user part, up to
// the port, path, query or fragment. Empty when there is none.
void host_span(std::string_view url, size_t* begin, size_t* end) {
  size_t start = url.find("://");
  *begin = *end = 0;
  if (start == kNone) return;
  start += 3;
  size_t authority_end = std::min(url.find_first_of("/?#", start), url.size());
  size_t at = url.rfind('@', authority_end);
  if (at != kNone && at >= start) start = at + 1;
  size_t port = url.find(':', start);
  // An IPv6 literal holds colons and no escapes.
  if (start < authority_end && url[start] == '[') return;
  *begin = start;
  *end = port != kNone && port < authority_end ? port : authority_end;
}

bool host_has_escape(std::string_view url) {
  size_t begin, end;
  host_span(url, &begin, &end);
  return url.substr(begin, end - begin).find('%') != kNone;
}

// Bytes that no host may hold, escaped or not; such a host stays as written
// and fails as it did.
bool forbidden_in_host(unsigned char byte) {
  return byte <= 0x20 || byte == 0x7F ||
         std::string_view("#%/:<>?@[\\]^|").find(static_cast<char>(byte)) != kNone;
}

// A host with %-escapes is decoded before its ASCII form is made, as
// browsers do: "b%C3%BCcher.example" is "bücher.example".
void decode_host_escapes(std::string* url) {
  size_t begin, end;
  host_span(*url, &begin, &end);
  std::string host;
  for (size_t i = begin; i < end; ++i) {
    int high = i + 2 < end ? digit_value((*url)[i + 1], true) : -1;
    int low = i + 2 < end ? digit_value((*url)[i + 2], true) : -1;
    if ((*url)[i] != '%' || high < 0 || low < 0) {
      host += (*url)[i];
      continue;
    }
    unsigned char byte = static_cast<unsigned char>(high * 16 + low);
    if (forbidden_in_host(byte)) return;
    host += static_cast<char>(byte);
    i += 2;
  }
  if (!is_valid_utf8(host)) return;
  url->replace(begin, end - begin, host);
}

// Where the scan is: a line may start in the middle of a tag begun on an
// earlier line, so until its first "<" or ">" it could be either.
enum class Place { unknown, in_tag, between_tags };

}  // namespace

bool find_absolute_target(std::string_view line, bool in_tag, std::string_view* target) {
  Place place = in_tag ? Place::in_tag : Place::unknown;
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

std::string_view request_form(std::string_view target, PageEncoding page_encoding,
                              std::string* storage) {
  if (target.find('&') == kNone && all_ascii(target) && !host_has_escape(target))
    return common::cleaned_url(target.substr(0, target.find('#')), storage);
  PageEncoding encoding = page_encoding;
  if (encoding == PageEncoding::undeclared) {
    encoding = is_valid_utf8(target) ? PageEncoding::utf8 : PageEncoding::windows_1252;
  }
  *storage = request_bytes(decoded_characters(target, encoding), encoding);
  decode_host_escapes(storage);
  return common::cleaned_url(*storage, storage);
}

}  // namespace annotator
