// text -- 1-based byte-string operations shared by both programs.
#include "common/text.h"

#include "common/text_search.h"

namespace common {

namespace {

using Finder = size_t (*)(std::string_view, std::string_view);

// Turns the 1-based start into an offset and the result back into a position. For "a" in "abcabc"
// from 3, the search runs over "cabc" and finds 1, and 2 + 1 + 1 gives position 4.
int64_t position_by(Finder find, int64_t start, const std::string& text,
                    const std::string& pattern) {
  if (text.empty() || pattern.empty() || start < 1 || start > length(text)) return 0;
  size_t from = static_cast<size_t>(start - 1);
  size_t found = find(std::string_view(text).substr(from), pattern);
  return found == kNotFound ? 0 : static_cast<int64_t>(from + found) + 1;
}

}  // namespace

int64_t position_of(int64_t start, const std::string& text, const std::string& pattern) {
  return position_by(find_exact, start, text, pattern);
}

std::string part(const std::string& text, int64_t start, int64_t count) {
  // This check keeps from within the text, as substr throws when it starts past the end.
  if (text.empty() || count == 0 || start < 1 || start > length(text)) return "";
  size_t from = static_cast<size_t>(start - 1);
  return count < 0 ? text.substr(from) : text.substr(from, static_cast<size_t>(count));
}

std::string left_part(const std::string& text, int64_t n) {
  if (n <= 0) return "";
  // substr stops at the end of the text, so n may exceed its length.
  return text.substr(0, static_cast<size_t>(n));
}

std::string right_part(const std::string& text, int64_t n) {
  if (n <= 0) return "";
  // Must come before the subtraction below, which would wrap round for an n above the size.
  if (n >= length(text)) return text;
  return text.substr(text.size() - static_cast<size_t>(n));
}

std::string left_trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string right_trimmed(const std::string& text) {
  size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

std::string trimmed(const std::string& text) {
  return left_trimmed(right_trimmed(text));
}

std::string_view without_blanks_and_tabs(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // One byte other than blank or tab is known to exist here, so find_last_not_of cannot return
  // npos.
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string lower_cased(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = lower_byte(c);
  return result;
}

std::string blanks(int64_t n) {
  return n <= 0 ? "" : std::string(static_cast<size_t>(n), ' ');
}

bool starts_with(const std::string& text, const std::string& prefix) {
  // compare takes at most the bytes text has, so a text shorter than the prefix is unequal.
  return text.compare(0, prefix.size(), prefix) == 0;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_percent_encoded(std::string_view text, bool (*escaped)(unsigned char),
                            std::string* out) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  for (char c : text) {
    // A plain char may be negative, and shifting it would give an index outside the digit table.
    // As unsigned, byte 0xE9 splits into 14 and 9 and is written as %E9.
    unsigned char byte = static_cast<unsigned char>(c);
    if (!escaped(byte)) {
      *out += c;
      continue;
    }
    *out += '%';
    *out += kHexDigits[byte >> 4];
    *out += kHexDigits[byte & 15];
  }
}

}  // namespace common
