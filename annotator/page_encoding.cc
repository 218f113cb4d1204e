// page_encoding -- which character encoding a page is written in, as far as
// its link targets need it.
#include "annotator/page_encoding.h"

#include "annotator/file_numbers.h"
#include "common/file_table.h"
#include "common/text.h"

namespace annotator {

namespace {

// Works out a page's encoding from its first bytes, and converts text between that encoding and
// code points. A UTF-8 byte order mark decides at once; otherwise the prescan steps from tag to
// tag, passes each meta tag's attributes to meta_encoding, and maps the label found there to an
// enum value. Decoding and encoding share single_byte_code for the one-byte encodings, so the two
// directions cannot drift apart. Only page_encoding_of touches a file; the other functions work on
// the text they are given.
constexpr size_t kNone = std::string_view::npos;
// How far a browser looks for a declaration before it decides without one.
constexpr size_t kPrescanBytes = 1024;
constexpr char32_t kReplacement = 0xFFFD;

// The result has as many bytes as the input, so charset_in_content can search the lowered copy and
// cut the original at the same offsets.
std::string lower_ascii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = common::lower_byte(c);
  return lower;
}

// A vertical tab is not a blank here, so it stays part of a name, value or label.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// ASCII only, whatever the locale. It decides whether a tag name follows "<" or "</", so "a < b"
// starts no tag.
bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The comparison is exact: callers trim and lower-case the label first, and the lists must stay in
// lower case.
bool label_in(std::string_view label, std::initializer_list<std::string_view> labels) {
  for (std::string_view known : labels) {
    if (label == known) return true;
  }
  return false;
}

// Bytes 0x80 to 0x9F of windows-1252; the five it leaves open stand for
// themselves.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The eight bytes where ISO-8859-15 differs from ISO-8859-1.
constexpr struct {
  unsigned char byte;
  char16_t code;
} kLatin9Changes[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                      {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

// Byte 0x80 gives U+20AC in windows-1252, while in ISO-8859-15 it stays U+0080 and 0xA4 gives
// U+20AC. A byte that neither table changes is its own code.
char32_t single_byte_code(unsigned char byte, PageEncoding encoding) {
  if (encoding == PageEncoding::windows_1252 && byte >= 0x80 && byte <= 0x9F)
    return kWindows1252High[byte - 0x80];
  if (encoding == PageEncoding::iso_8859_15) {
    for (const auto& change : kLatin9Changes) {
      if (change.byte == byte) return change.code;
    }
  }
  return byte;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, its
// code in `code`; 0 when it is malformed.
size_t utf8_sequence(std::string_view text, char32_t* code) {
  // Reads the first byte without a check, so `text` must not be empty; both callers loop only
  // while bytes are left.
  unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    *code = lead;
    return 1;
  }
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0x0F, which
  // leaves 2; the two following bytes bring the value to 0x20AC.
  char32_t value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = value << 6 | (next & 0x3F);
  }
  static const char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects a code written longer than needed, such as C0 80 for 0, as well as surrogates and
  // codes past U+10FFFF. `code` is left untouched on failure.
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return 0;
  *code = value;
  return length;
}

// One attribute of a tag: its name lower-cased and its value.
struct Attribute {
  std::string name, value;
};

// Reads the attribute at `at` of a tag; false at the tag's end.
bool next_attribute(std::string_view text, size_t* at, Attribute* attribute) {
  size_t i = *at;
  while (i < text.size() && (is_space(text[i]) || text[i] == '/')) ++i;
  // `at` is not moved here, so after the last attribute it may still stand before the blanks or
  // the slash that precede ">".
  if (i >= text.size() || text[i] == '>') return false;
  size_t name_start = i;
  // A name may be empty when the attribute starts with "="; the "=" is then consumed below, so
  // each successful call still moves forward.
  while (i < text.size() && !is_space(text[i]) && text[i] != '=' && text[i] != '>' &&
         (i == name_start || text[i] != '/'))
    ++i;
  attribute->name = lower_ascii(text.substr(name_start, i - name_start));
  attribute->value.clear();
  while (i < text.size() && is_space(text[i])) ++i;
  if (i < text.size() && text[i] == '=') {
    ++i;
    while (i < text.size() && is_space(text[i])) ++i;
    if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
      size_t close = text.find(text[i], i + 1);
      // A quote that never closes takes the rest of the text as its value. `at` then ends one past
      // the text's size, which the next call and a find from there both accept.
      if (close == kNone) close = text.size();
      attribute->value = text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t start = i;
      while (i < text.size() && !is_space(text[i]) && text[i] != '>') ++i;
      attribute->value = text.substr(start, i - start);
    }
  }
  *at = i;
  return true;
}

// The label after "charset=" in a Content-Type value, or nothing.
std::string charset_in_content(std::string_view content) {
  std::string lower = lower_ascii(content);
  size_t at = lower.find("charset");
  while (at != kNone) {
    // In "text/html; charset=utf-8" the word is found at 11, so `i` starts at 18 on the "="; the
    // label runs from 19 to the end. A "charset" with no "=" after it is passed over and the
    // search goes on.
    size_t i = at + 7;
    while (i < lower.size() && is_space(lower[i])) ++i;
    if (i < lower.size() && lower[i] == '=') {
      ++i;
      while (i < lower.size() && is_space(lower[i])) ++i;
      char quote = i < lower.size() && (lower[i] == '"' || lower[i] == '\'') ? lower[i] : 0;
      if (quote) ++i;
      size_t end = quote ? lower.find(quote, i) : lower.find_first_of(" \t\n\f\r;", i);
      // An opened quote without its partner yields no label, rather than the rest of the value.
      if (quote && end == kNone) return "";
      return std::string(content.substr(i, end == kNone ? kNone : end - i));
    }
    at = lower.find("charset", at + 7);
  }
  return "";
}

// The encoding a <meta> tag whose attributes start at `at` declares.
PageEncoding meta_encoding(std::string_view text, size_t* at) {
  Attribute attribute;
  bool content_type = false;
  std::string charset, content;
  // All attributes are read before anything is decided, so http-equiv and content may come in
  // either order. For a repeated name the first value that is not empty counts.
  while (next_attribute(text, at, &attribute)) {
    if (attribute.name == "charset" && charset.empty()) charset = attribute.value;
    if (attribute.name == "content" && content.empty()) content = attribute.value;
    if (attribute.name == "http-equiv" && lower_ascii(attribute.value) == "content-type")
      content_type = true;
  }
  // A charset attribute outranks http-equiv, even when its label is unknown and the result is
  // `undeclared`.
  if (!charset.empty()) return encoding_of_label(charset);
  if (content_type) return encoding_of_label(charset_in_content(content));
  return PageEncoding::undeclared;
}

}  // namespace

PageEncoding encoding_of_label(std::string_view label) {
  size_t first = 0, end = label.size();
  while (first < end && is_space(label[first])) ++first;
  while (end > first && is_space(label[end - 1])) --end;
  std::string name = lower_ascii(label.substr(first, end - first));
  if (label_in(name, {"utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                      "x-unicode20utf8", "utf-16", "utf-16le", "utf-16be", "unicode", "unicodefeff",
                      "unicodefffe", "ucs-2", "csunicode", "iso-10646-ucs-2"}))
    return PageEncoding::utf8;
  if (label_in(name, {"windows-1252", "x-cp1252", "cp1252", "iso-8859-1", "iso8859-1", "iso88591",
                      "iso_8859-1", "iso_8859-1:1987", "iso-ir-100", "latin1", "l1", "csisolatin1",
                      "ibm819", "cp819", "us-ascii", "ascii", "ansi_x3.4-1968", "x-user-defined"}))
    return PageEncoding::windows_1252;
  if (label_in(name, {"iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15", "l9", "csisolatin9",
                      "latin-9"}))
    return PageEncoding::iso_8859_15;
  return PageEncoding::undeclared;
}

PageEncoding declared_encoding(std::string_view page_start) {
  std::string_view text = page_start.substr(0, kPrescanBytes);
  size_t at = 0;
  while ((at = text.find('<', at)) != kNone) {
    if (text.substr(at, 4) == "<!--") {
      // Searching from at + 2 lets the opening dashes also close the comment, so "<!-->" is
      // complete in itself.
      size_t close = text.find("-->", at + 2);
      if (close == kNone) return PageEncoding::undeclared;
      at = close + 3;
      continue;
    }
    // The blank or slash after the name is required, so "<metadata" is not taken for a meta tag.
    bool meta = lower_ascii(text.substr(at, 5)) == "<meta" && at + 5 < text.size() &&
                (is_space(text[at + 5]) || text[at + 5] == '/');
    if (meta) {
      at += 5;
      PageEncoding declared = meta_encoding(text, &at);
      if (declared != PageEncoding::undeclared) return declared;
      // meta_encoding has already moved `at` past the attributes it read, so the search resumes
      // from there.
      continue;
    }
    size_t name = at + (text.substr(at, 2) == "</" ? 2 : 1);
    if (name < text.size() && is_letter(text[name])) {
      // Another tag: its attribute values may hold anything, a "<meta" too.
      while (name < text.size() && !is_space(text[name]) && text[name] != '>') ++name;
      at = name;
      Attribute skipped;
      while (next_attribute(text, &at, &skipped)) {
      }
    } else if (text.substr(at, 2) == "<!" || text.substr(at, 2) == "</" ||
               text.substr(at, 2) == "<?") {
      at = text.find('>', at);
      if (at == kNone) return PageEncoding::undeclared;
    }
    ++at;
  }
  return PageEncoding::undeclared;
}

PageEncoding encoding_of_page_start(std::string_view page_start) {
  // A page shorter than three bytes simply compares unequal and goes on to the prescan.
  if (page_start.substr(0, 3) == "\xEF\xBB\xBF") return PageEncoding::utf8;
  return declared_encoding(page_start);
}

PageEncoding page_encoding_of(const std::string& page_file) {
  // Bytes are read in read-write mode; the run has made the file by then.
  if (!common::open_file(page_file, common::OpenMode::read_write, kScanFile))
    return PageEncoding::undeclared;
  std::string start = common::binary_read(kScanFile, 1, kPrescanBytes);
  common::close_file(kScanFile);
  return encoding_of_page_start(start);
}

bool is_valid_utf8(std::string_view text) {
  char32_t code;
  // Each step moves by the length just found; an empty text is valid.
  for (size_t at = 0, length; at < text.size(); at += length) {
    length = utf8_sequence(text.substr(at), &code);
    if (length == 0) return false;
  }
  return true;
}

void append_decoded(std::string_view text, PageEncoding encoding, std::u32string* codes) {
  for (size_t at = 0; at < text.size();) {
    unsigned char byte = static_cast<unsigned char>(text[at]);
    if (encoding != PageEncoding::utf8) {
      *codes += single_byte_code(byte, encoding);
      ++at;
      continue;
    }
    char32_t code;
    size_t length = utf8_sequence(text.substr(at), &code);
    *codes += length == 0 ? kReplacement : code;
    // After a malformed start only one byte is skipped, so a sound character right behind it is
    // not lost: E2 82 41 gives U+FFFD twice and then "A".
    at += length == 0 ? 1 : length;
  }
}

bool append_encoded(char32_t code, PageEncoding encoding, std::string* out) {
  if (encoding == PageEncoding::utf8 || code < 0x80) {
    append_utf8(code, out);
    return true;
  }
  // Inverts single_byte_code by trying each byte: U+20AC gives 0x80 in windows-1252 and 0xA4 in
  // ISO-8859-15. U+00A4 has no byte in ISO-8859-15, so the result is false.
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (single_byte_code(static_cast<unsigned char>(byte), encoding) == code) {
      *out += static_cast<char>(byte);
      return true;
    }
  }
  return false;
}

void append_utf8(char32_t code, std::string* out) {
  // The replacement is made before the length is chosen, so such a code is written as the three
  // bytes EF BF BD.
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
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

}  // namespace annotator
