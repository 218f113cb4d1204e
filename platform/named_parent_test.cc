// named_parent_test -- which values of the variable name a parent.
#include "platform/named_parent.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(NamedParentPid, OnlyDigitsAboveZeroNameOne) {
  struct Case {
    const char* value;
    long pid;
  } cases[] = {
      {"4711", 4711}, {"1", 1}, {"0", 0}, {"-4711", 0}, {"", 0}, {"4711x", 0}, {"x4711", 0},
  };
  for (const Case& c : cases) {
    setenv(kParentPidVariable, c.value, 1);
    EXPECT_EQ(named_parent_pid(), c.pid) << c.value;
  }
  unsetenv(kParentPidVariable);
  EXPECT_EQ(named_parent_pid(), 0);
}

}  // namespace
}  // namespace platform
