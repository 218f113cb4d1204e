// number_text_test -- number reading, printed numbers and the thirteen-digit field.
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace common {
namespace {

// Doubles above 2^53 are at least two apart, so the literal 9999999999999999.0 is already 1e16
// when number_text gets it. 1234567890123456.0 lies below that bound and keeps all its digits.
TEST(NumberText, PlainDecimalUpToSixteenDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {123456, "123456"},
      {0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {0.5, "0.5"},
      {-7, "-7"},
      {1.0 / 3, "0.3333333333333333"},
      {9999999999999999.0, "1e+16"},
      {1234567890123456.0, "1234567890123456"},
  };
  for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(PrintedForms, BlankInFrontOfNonNegative) {
  EXPECT_EQ(printed_number(123456), " 123456");
  EXPECT_EQ(printed_number(-3), "-3");
  EXPECT_EQ(printed_integer(0), " 0");
  EXPECT_EQ(printed_integer(5), " 5");
  EXPECT_EQ(printed_integer(-5), "-5");
  // The cast wraps to 32 bits before the value widens; a plain -1 would print as
  // 18446744073709551615.
  EXPECT_EQ(printed_unsigned(static_cast<uint32_t>(-1)), "4294967295");
  EXPECT_EQ(printed_unsigned(5), "5");
}

// 123456.5 and 2.5 lie exactly on a half and go down, while 2.51 goes up. The last two rows take
// the exponent forms, which are longer than the usual 14 characters.
TEST(ThirteenDigitField, RightAlignedHalvesDown) {
  struct Case {
    double value;
    const char* field;
  } cases[] = {
      {0, "            0 "},
      {123456, "       123456 "},
      {123456.5, "       123456 "},
      {2.5, "            2 "},
      {2.51, "            3 "},
      {9999999999999, "9999999999999 "},
      {12345678901234, "1234567890123%e+1 "},
      {0.05, "5000000000000%e-14 "},
  };
  for (const Case& c : cases) EXPECT_EQ(thirteen_digit_field(c.value), c.field) << c.value;
}

}  // namespace
}  // namespace common
