// size_text_test -- byte counts as size texts, at every unit boundary.
#include "annotator/size_text.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

// Checks sizes on both sides of each unit limit, where the unit changes, and around a rounding
// half: 10752 / 1024 is 10.5 and gives 11 KB, one byte less gives 10 KB. The last case shows that
// seven digits still get a single point, three digits before the blank.
TEST(SizeText, LadderLimitsAndThousandsPoint) {
  struct Case {
    double size;
    const char* text;
  } cases[] = {
      {0, "0 Bytes"},
      {1, "1 Bytes"},
      {999, "999 Bytes"},
      {1000, "1.000 Bytes"},
      {1024, "1.024 Bytes"},
      {10239, "10.239 Bytes"},
      {10240, "10 KB"},
      {10751, "10 KB"},
      {10752, "11 KB"},
      {123456, "121 KB"},
      {1234567, "1.206 KB"},
      {1572864, "1.536 KB"},
      {10485759, "10.240 KB"},
      {10485760, "10 MB"},
      {1073741824, "1.024 MB"},
      {10737418239.0, "10.240 MB"},
      {10737418240.0, "10 GB"},
      {10995116277759.0, "10.240 GB"},
      {10995116277760.0, "10 TB"},
      {1099511627776.0 * 1234567, "1234.567 TB"},
  };
  for (const Case& c : cases) EXPECT_EQ(size_text(c.size), c.text) << c.size;
}

}  // namespace
}  // namespace annotator
