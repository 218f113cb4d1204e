// fuzz_number_reading -- the number texts of any decimal number read from the input.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  double value = std::strtod(text.c_str(), nullptr);
  if (!std::isfinite(value)) return 0;
  std::string number = common::number_text(value);
  if (number.empty() || number.find(' ') != std::string::npos) abort();
  // The plain form: 13 digits at most once rounded (a fraction just below
  // 10^13 rounds up to 14 digits, which the field shows as they are).
  if (value == 0 || (value >= 0.1 && value < 9999999999999.5)) {
    if (common::thirteen_digit_field(value).size() != 14) abort();
  } else {
    common::thirteen_digit_field(value);
  }
  return 0;
}
