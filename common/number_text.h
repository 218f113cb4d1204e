// number_text -- numbers turned into the texts both programs print, and back.
#pragma once

#include <cstdint>
#include <string>

namespace common {

/// Up to 16 significant digits, plain decimal for 0 and magnitudes in
/// [0.1, 1e16); no trailing zeros, no trailing point, no blanks.
std::string number_text(double value);

/// The number text with one blank in front when the value is 0 or more.
std::string printed_number(double value);

/// Decimal digits, a blank in front when the value is 0 or more.
std::string printed_integer(int64_t value);

/// Decimal digits of an unsigned value, nothing in front.
std::string printed_unsigned(uint64_t value);

/// 14 characters for 0 <= value < 1e13: the rounded value right-aligned in 13
/// places and one blank. Halves round down. Larger and tiny values take an
/// exponent form ("1234567890123%e+1 ").
std::string thirteen_digit_field(double value);

}  // namespace common
