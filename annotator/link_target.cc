// link_target -- a link target as it is requested.
#include "annotator/link_target.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "annotator/named_references.h"
#include "common/text.h"
#include "common/url_cleaning.h"

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;

int digit_value(char c, bool hex) {
  if (hex) return common::hex_value(c);
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The length of a numeric reference "&#NN;" or "&#xHH;" at the start of
// `text`, its code in `code`; 0 when there is none. As in HTML, the ";" may
// be missing: the reference ends at the first byte that is no digit.
size_t numeric_reference(std::string_view text, uint32_t* code) {
  if (text.size() < 3 || text[1] != '#') return 0;
  bool hex = common::lower_byte(text[2]) == 'x';
  size_t at = hex ? 3 : 2, first_digit = at;
  uint32_t value = 0;
  for (int d; at < text.size() && (d = digit_value(text[at], hex)) >= 0; ++at) {
    // Past the last character any value is as good as another.
    value = value > 0x10FFFF ? value : value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
  }
  if (at == first_digit) return 0;
  *code = value;
  return at < text.size() && text[at] == ';' ? at + 1 : at;
}

// HTML reads the codes 128 to 159 as the bytes of windows-1252 ("&#150;" is
// an en dash).
uint32_t windows_1252_code(uint32_t code) {
  if (code < 0x80 || code > 0x9F) return code;
  std::u32string mapped;
  append_decoded(std::string(1, static_cast<char>(code)), PageEncoding::windows_1252, &mapped);
  return mapped.size() == 1 ? static_cast<uint32_t>(mapped[0]) : code;
}

// The length of the reference at the start of `text` (at its "&"), its
// characters appended to `codes`; 0 when `text` starts with no reference.
size_t reference(std::string_view text, std::u32string* codes) {
  if (size_t named = named_reference(text.substr(1), codes)) return named + 1;
  uint32_t code = 0;
  size_t length = numeric_reference(text, &code);
  // What a browser makes of a reference to no character.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (length > 0) *codes += static_cast<char32_t>(windows_1252_code(code));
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
    int high = i + 2 < end ? common::hex_value((*url)[i + 1]) : -1;
    int low = i + 2 < end ? common::hex_value((*url)[i + 2]) : -1;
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

}  // namespace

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
