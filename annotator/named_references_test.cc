// named_references_test -- names of the standard's table as an attribute
// value reads them.
#include "annotator/named_references.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace annotator {
namespace {

TEST(NamedReference, LongestNameAndLegacyNamesWithoutSemicolon) {
  struct Case {
    std::string text;
    size_t length;
    std::u32string codes;
  } cases[] = {
      {"ouml;sung", 5, U"\u00F6"},
      {"ouml.zip", 4, U"\u00F6"},
      {"ouml", 4, U"\u00F6"},
      {"szlig;e", 6, U"\u00DF"},
      {"NotEqualTilde;", 14, U"\u2242\u0338"},
      {"CounterClockwiseContourIntegral;", 32, U"\u2233"},
      {"notin;", 6, U"\u2209"},
      {"not;", 4, U"\u00AC"},
      {"not ", 3, U"\u00AC"},
      // a legacy name before "=", a letter or a digit stays text
      {"notit;", 0, U""},
      {"ouml=1", 0, U""},
      {"ouml1", 0, U""},
      // a name that needs its ";", no name, nothing
      {"hearts", 0, U""},
      {"bogus;", 0, U""},
      {";", 0, U""},
      {"", 0, U""},
  };
  for (const Case& c : cases) {
    std::u32string codes;
    EXPECT_EQ(named_reference(c.text, &codes), c.length) << c.text;
    EXPECT_EQ(codes, c.codes) << c.text;
  }
}

TEST(NamedReference, TableIsSortedForTheSearch) {
  const NamedReference* end = kNamedReferences + kNamedReferenceCount;
  EXPECT_TRUE(std::is_sorted(kNamedReferences, end,
                             [](const auto& a, const auto& b) { return name_of(a) < name_of(b); }));
}

}  // namespace
}  // namespace annotator
