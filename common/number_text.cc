// number_text -- numbers turned into the texts both programs print, and back.
#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"

namespace common {

std::string number_text(double value) {
  if (value == 0) return "0";  // also turns -0 into 0
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g", value);
  return buffer;
}

std::string printed_number(double value) {
  return (value >= 0 ? " " : "") + number_text(value);
}

std::string printed_integer(int64_t value) {
  return (value >= 0 ? " " : "") + std::to_string(value);
}

std::string printed_unsigned(uint64_t value) {
  return std::to_string(value);
}

namespace {

// Rounds with halves going down; the fraction is judged on its first 15
// decimal places, so 2.5 gives 2 and 2.51 gives 3.
double round_half_down(double value) {
  double whole = std::floor(value);
  double units = std::floor((value - whole) * 1e15);
  return units > 500000000000000.0 ? whole + 1 : whole;
}

std::string whole_digits(double whole_value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole_value);
  return buffer;
}

}  // namespace

std::string thirteen_digit_field(double value) {
  if (!std::isfinite(value) || value < 0)
    return blanks(13 - length(number_text(value))) + number_text(value) + " ";
  if (value > 0 && value < 0.1) {
    int g = 12 - static_cast<int>(std::floor(std::log10(value)));
    return whole_digits(round_half_down(value * std::pow(10.0, g))) + "%e-" + std::to_string(g) +
           " ";
  }
  std::string whole = whole_digits(std::floor(value));
  std::string digits = whole_digits(round_half_down(value));
  if (whole.size() > 13) {
    size_t k = whole.size() - 13;
    return digits.substr(0, digits.size() - k) + "%e+" + std::to_string(k) + " ";
  }
  return blanks(13 - length(digits)) + digits + " ";
}

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the longest decimal number at the start of `s`: sign, digits with
// an optional point and fraction (one digit at least), optional exponent.
size_t decimal_prefix_length(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && is_digit(s[j])) {
      while (j < s.size() && is_digit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

double read_number(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && is_white_space(text[start])) ++start;
  std::string rest = text.substr(start);
  size_t n = decimal_prefix_length(rest);
  if (n == 0) return 0;
  return std::strtod(rest.substr(0, n).c_str(), nullptr);
}

}  // namespace common
