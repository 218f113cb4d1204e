// text -- 1-based byte-string operations shared by both programs.
#include "common/text.h"

#include <algorithm>
#include <cstring>

namespace common {

int64_t position_of(int64_t start, const std::string& text, const std::string& pattern) {
  if (text.empty() || pattern.empty() || start < 1 || start > length(text)) return 0;
  size_t found = text.find(pattern, static_cast<size_t>(start - 1));
  return found == std::string::npos ? 0 : static_cast<int64_t>(found) + 1;
}

namespace {

char lower_byte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper_byte(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_ignoring_case(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (lower_byte(a[i]) != lower_byte(b[i])) return false;
  }
  return true;
}

// The index of the first `c` at or after `from`, or the text's length.
size_t next_index_of(const std::string& text, char c, size_t from) {
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit == nullptr ? text.size()
                        : static_cast<size_t>(static_cast<const char*>(hit) - text.data());
}

// The pattern byte the search looks for first: one that is no letter (so
// one byte value to find, not two) and no blank (which texts are full of).
size_t anchor_index(const std::string& pattern) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (lower_byte(c) == upper_byte(c) && c != ' ') return i;
  }
  return 0;
}

}  // namespace

// Every line of a page is searched, so the candidates come from memchr on
// one byte of the pattern (in both letter cases), not from a byte loop.
int64_t position_of_ignoring_case(int64_t start, const std::string& text,
                                  const std::string& pattern) {
  if (text.empty() || pattern.empty() || start < 1 || start > length(text)) return 0;
  if (pattern.size() > text.size() - static_cast<size_t>(start - 1)) return 0;
  const size_t last_start = text.size() - pattern.size();
  const size_t anchor = anchor_index(pattern);
  const char lower = lower_byte(pattern[anchor]), upper = upper_byte(pattern[anchor]);
  size_t from = static_cast<size_t>(start - 1) + anchor;
  size_t next_lower = next_index_of(text, lower, from);
  size_t next_upper = upper == lower ? next_lower : next_index_of(text, upper, from);
  while (true) {
    size_t hit = std::min(next_lower, next_upper);
    if (hit - anchor > last_start) return 0;
    if (same_ignoring_case(text.data() + hit - anchor, pattern.data(), pattern.size())) {
      return static_cast<int64_t>(hit - anchor) + 1;
    }
    if (next_lower == hit) next_lower = next_index_of(text, lower, hit + 1);
    if (next_upper == hit) {
      next_upper = upper == lower ? next_lower : next_index_of(text, upper, hit + 1);
    }
  }
}

std::string part(const std::string& text, int64_t start, int64_t count) {
  if (text.empty() || count == 0 || start < 1 || start > length(text)) return "";
  size_t from = static_cast<size_t>(start - 1);
  return count < 0 ? text.substr(from) : text.substr(from, static_cast<size_t>(count));
}

std::string left_part(const std::string& text, int64_t n) {
  if (n <= 0) return "";
  return text.substr(0, static_cast<size_t>(n));
}

std::string right_part(const std::string& text, int64_t n) {
  if (n <= 0) return "";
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

std::string lower_cased(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = lower_byte(c);
  return result;
}

std::string blanks(int64_t n) {
  return n <= 0 ? "" : std::string(static_cast<size_t>(n), ' ');
}

bool starts_with(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace common
