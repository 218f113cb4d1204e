// child_environment_test -- one child's entry replaces, never doubles, the
// run's own entry of that name.
#include "platform/child_environment.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Copies the entries into strings, so that the comparisons below look at text and not at
// addresses.
std::vector<std::string> texts(const std::vector<char*>& entries) {
  std::vector<std::string> result;
  EXPECT_EQ(entries.back(), nullptr);
  for (char* entry : entries) {
    // The closing null must be skipped: a std::string cannot be built from it.
    if (entry != nullptr) result.emplace_back(entry);
  }
  return result;
}

TEST(ChildEnvironment, AddsOrReplacesOneEntry) {
  // With HOST=new, five characters are compared, "HOST=" against "HOSTI", so HOSTING stays.
  char path[] = "PATH=/bin", host[] = "HOST=old", hosting[] = "HOSTING=x";
  char* base[] = {path, host, hosting, nullptr};
  struct Case {
    std::string extra;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {"PATH=/bin", "HOST=old", "HOSTING=x"}},
      {"NOEQUALS", {"PATH=/bin", "HOST=old", "HOSTING=x"}},
      {"HOST=new", {"PATH=/bin", "HOSTING=x", "HOST=new"}},
      {"HOS=y", {"PATH=/bin", "HOST=old", "HOSTING=x", "HOS=y"}},
      {"NEW=", {"PATH=/bin", "HOST=old", "HOSTING=x", "NEW="}},
  };
  for (const Case& c : cases) {
    // The result points into the temporary vector holding c.extra, which lives until this full
    // expression ends; texts copies the strings before then.
    EXPECT_EQ(texts(environment_with(base, {c.extra})), c.expected) << c.extra;
  }
  EXPECT_EQ(texts(environment_with(base, {"HOST=new", "", "USER=me"})),
            (std::vector<std::string>{"PATH=/bin", "HOSTING=x", "HOST=new", "USER=me"}));
}

}  // namespace
}  // namespace platform
