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

}  // namespace

// Long page lines are searched for every link, so the candidates come from
// memchr on both letter cases of the pattern's first byte, not a byte loop.
int64_t position_of_ignoring_case(int64_t start, const std::string& text,
                                  const std::string& pattern) {
  if (text.empty() || pattern.empty() || start < 1 || start > length(text)) return 0;
  if (pattern.size() > text.size()) return 0;
  const size_t last_start = text.size() - pattern.size();
  const char lower = lower_byte(pattern[0]), upper = upper_byte(pattern[0]);
  size_t from = static_cast<size_t>(start - 1);
  size_t next_lower = next_index_of(text, lower, from);
  size_t next_upper = upper == lower ? next_lower : next_index_of(text, upper, from);
  while (true) {
    size_t candidate = std::min(next_lower, next_upper);
    if (candidate > last_start) return 0;
    if (same_ignoring_case(text.data() + candidate + 1, pattern.data() + 1, pattern.size() - 1)) {
      return static_cast<int64_t>(candidate) + 1;
    }
    if (next_lower == candidate) next_lower = next_index_of(text, lower, candidate + 1);
    if (next_upper == candidate) {
      next_upper = upper == lower ? next_lower : next_index_of(text, upper, candidate + 1);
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
