// text_test -- the 1-based text operations at their edges.
#include "common/text.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Checks how the 1-based text operations treat starts and counts below, at and past the ends of a
// text. Searches answer 0 for no match, cuts an empty string. The case-ignoring search is compared
// with position_of on lower-cased copies, so its test relies on those two functions, which have
// tests of their own.
TEST(PositionOf, BoundariesGiveZero) {
  struct Case {
    int64_t start;
    std::string text, pattern;
    int64_t expected;
  } cases[] = {
      {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {6, "abcabc", "c", 6},
      {7, "abcabc", "c", 0},  {0, "abcabc", "a", 0},  {1, "abc", "", 0},
      {1, "", "a", 0},        {1, "ab", "abc", 0},    {-5, "abc", "a", 0},
  };
  // A hit counts from the beginning of the text, not from the start: "bc" sought from 3 in
  // "abcabc" gives 5. Starts of 0 or -5 find nothing rather than being raised to 1.
  for (const Case& c : cases) {
    EXPECT_EQ(position_of(c.start, c.text, c.pattern), c.expected)
        << c.start << " '" << c.text << "' '" << c.pattern << "'";
  }
}

TEST(Part, OneBasedWithCountAndEnd) {
  EXPECT_EQ(part("abcdef", 2, 3), "bcd");
  EXPECT_EQ(part("abcdef", 4), "def");
  EXPECT_EQ(part("abcdef", 4, 100), "def");
  // A start of 0 gives nothing; it is not moved up to 1, which would return "ab".
  EXPECT_EQ(part("abcdef", 0, 2), "");
  EXPECT_EQ(part("abcdef", 2, 0), "");
  EXPECT_EQ(part("abcdef", 7), "");
  EXPECT_EQ(part("", 1), "");
}

TEST(LeftAndRightPart, ClampToText) {
  EXPECT_EQ(left_part("abc", 2), "ab");
  EXPECT_EQ(left_part("abc", 9), "abc");
  EXPECT_EQ(left_part("abc", 0), "");
  EXPECT_EQ(left_part("abc", -1), "");
  EXPECT_EQ(right_part("abc", 2), "bc");
  EXPECT_EQ(right_part("abc", 9), "abc");
  EXPECT_EQ(right_part("abc", 0), "");
  EXPECT_EQ(right_part("abc", -3), "");
}

TEST(Trim, BlanksOnlyTabsStay) {
  EXPECT_EQ(trimmed("  a b  "), "a b");
  // The outer tabs stay and so shield the blanks inside them.
  EXPECT_EQ(trimmed("\t a \t"), "\t a \t");
  EXPECT_EQ(left_trimmed("  a  "), "a  ");
  EXPECT_EQ(right_trimmed("  a  "), "  a");
  EXPECT_EQ(trimmed("   "), "");
}

TEST(WithoutBlanksAndTabs, BothEndsOnly) {
  EXPECT_EQ(without_blanks_and_tabs(" \t a\tb \t"), "a\tb");
  EXPECT_EQ(without_blanks_and_tabs("\r a \n"), "\r a \n");
  EXPECT_EQ(without_blanks_and_tabs(" \t "), "");
  EXPECT_EQ(without_blanks_and_tabs(""), "");
}

TEST(LowerCased, OnlyAsciiLetters) {
  EXPECT_EQ(lower_cased("AbC-\xC4\xD6\xDC-Z"), "abc-\xC4\xD6\xDC-z");
}

TEST(Blanks, CountOrNothing) {
  EXPECT_EQ(blanks(3), "   ");
  EXPECT_EQ(blanks(0), "");
  EXPECT_EQ(blanks(-2), "");
}

TEST(HexValue, DigitsOfEitherCaseAndNothingElse) {
  const std::string digits = "0123456789abcdef";
  for (int byte = 0; byte < 256; ++byte) {
    char c = static_cast<char>(byte);
    size_t at = digits.find(lower_byte(c));
    int expected = at == std::string::npos ? -1 : static_cast<int>(at);
    EXPECT_EQ(hex_value(c), expected) << byte;
  }
}

}  // namespace
}  // namespace common
