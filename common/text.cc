// text -- 1-based byte-string operations shared by both programs.
#include "common/text.h"

#include <algorithm>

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

}  // namespace

int64_t position_of_ignoring_case(int64_t start, const std::string& text,
                                  const std::string& pattern) {
  if (text.empty() || pattern.empty() || start < 1 || start > length(text)) return 0;
  auto found = std::search(text.begin() + (start - 1), text.end(), pattern.begin(), pattern.end(),
                           [](char a, char b) { return lower_byte(a) == lower_byte(b); });
  return found == text.end() ? 0 : (found - text.begin()) + 1;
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
