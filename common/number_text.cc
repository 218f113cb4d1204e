// number_text -- numbers turned into the texts both programs print, and back.
#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/text.h"

namespace common {

// Zero, NaN and the infinities are answered first, so snprintf sees only finite nonzero values.
// %.16g drops trailing zeros and turns to exponent form once the rounded value reaches 1e16.
std::string number_text(double value) {
  if (value == 0) return "0";  // also turns -0 into 0
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g", value);
  return buffer;
}

// NaN fails the comparison, so it gets no blank in front.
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
  // The largest double has 309 digits before the point, so the buffer holds every finite value
  // whole.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole_value);
  return buffer;
}

}  // namespace

std::string thirteen_digit_field(double value) {
  if (!std::isfinite(value) || value < 0)
    return blanks(13 - length(number_text(value))) + number_text(value) + " ";
  if (value > 0 && value < 0.1) {
    // g scales the value to 13 digits before the point: for 0.05 the floor of the logarithm is -2,
    // so g is 14 and the digits are 5000000000000.
    int g = 12 - static_cast<int>(std::floor(std::log10(value)));
    return whole_digits(round_half_down(value * std::pow(10.0, g))) + "%e-" + std::to_string(g) +
           " ";
  }
  std::string whole = whole_digits(std::floor(value));
  std::string digits = whole_digits(round_half_down(value));
  if (whole.size() > 13) {
    // Digits past the thirteenth are cut off, not rounded: 12345678901234 has 14, so k is 1 and
    // the final 4 goes.
    size_t k = whole.size() - 13;
    return digits.substr(0, digits.size() - k) + "%e+" + std::to_string(k) + " ";
  }
  return blanks(13 - length(digits)) + digits + " ";
}

}  // namespace common
