// fuzz_number_reading -- number reading and the number texts of what it reads.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  double value = common::read_number(text);
  std::string number = common::number_text(value);
  if (number.empty() || number.find(' ') != std::string::npos) abort();
  if (value == 0 || (value >= 0.1 && value < 1e13)) {  // the plain form
    if (common::thirteen_digit_field(value).size() != 14) abort();
  } else {
    common::thirteen_digit_field(value);
  }
  return 0;
}
