// stated_size_test -- only plain whole numbers from outside count as sizes.
#include "common/stated_size.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Checks which texts count as a byte count: first single numbers read by stated_size, then whole
// header values read by stated_length, which applies stated_size to each item of a list.
TEST(StatedSize, PlainDigitsAreSizes) {
  EXPECT_EQ(stated_size("0"), 0.0);
  EXPECT_EQ(stated_size("123456"), 123456.0);
  EXPECT_EQ(stated_size("0007"), 7.0);
  EXPECT_EQ(stated_size("9007199254740991"), 9007199254740991.0);
}

TEST(StatedSize, EverythingElseIsNoSize) {
  // The last token would overflow 64 bits, but the limit is checked after each digit and ends the
  // loop long before.
  for (const char* token : {"", "-5", "-0", "+5", "12.7", "1e5", "1e999", "1e-5", "inf", "nan",
                            "0x10", " 5", "5 ", "9007199254740992", "99999999999999999999999"}) {
    EXPECT_FALSE(stated_size(token).has_value()) << token;
  }
}

TEST(StatedLength, OneSizeOrOneSizeRepeated) {
  // In "42," the item after the comma is empty, which is no size, so the whole value fails.
  struct Case {
    const char* value;
    int64_t length;
  } cases[] = {
      {"42", 42},
      {" \t42\t ", 42},
      {"42, 42", 42},
      {"42,42 ,42", 42},
      {"42, 43", -1},
      {"42,", -1},
      {",42", -1},
      {"", -1},
      {"4 2", -1},
      {"-1", -1},
      {"000000000000000042", 42},   // 18 digits
      {"0000000000000000042", -1},  // 19, though the value is small
      {"9007199254740991", 9007199254740991},
      {"9007199254740992", -1},  // 2^53, though it has 16 digits only
  };
  for (const Case& c : cases) EXPECT_EQ(stated_length(c.value), c.length) << c.value;
}

}  // namespace
}  // namespace common
