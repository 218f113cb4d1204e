// pool_size_test -- the settings as read, and the total as hosts appear.
#include "annotator/pool_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace annotator {
namespace {

// Each row goes through the real process environment, so the rows depend on each other's cleanup.
// An ignored value such as "12x" must give the same result as an unset one: total 64, 6 per host,
// 2 for FTP.
TEST(PoolSize, SettingsAreReadWithinTheirBounds) {
  struct Case {
    const char* parallel;  // nullptr: not set
    const char* per_host;
    bool total_set;
    int total, per_host_read, ftp_per_host_read;
  } cases[] = {
      {nullptr, nullptr, false, 64, 6, 2},
      {"128", "12", true, 128, 12, 12},
      {"1", "1", true, 1, 1, 1},
      {"300", "65", true, 256, 64, 64},
      {"99999999999999999999999", "99999999999999999999999", true, 256, 64, 64},
      {"0", "0", false, 64, 6, 2},
      {"-4", "-4", false, 64, 6, 2},
      {"12x", "x12", false, 64, 6, 2},
      {"", " 8", false, 64, 6, 2},
  };
  for (const Case& c : cases) {
    // A null entry leaves the variable unset, which differs from the empty string in the last row.
    if (c.parallel) setenv("SIZETAGS_PARALLEL", c.parallel, 1);
    if (c.per_host) setenv("SIZETAGS_PER_HOST", c.per_host, 1);
    PoolSize size = pool_size_from_environment();
    EXPECT_EQ(size.total_set, c.total_set) << c.parallel;
    EXPECT_EQ(size.total, c.total) << c.parallel;
    EXPECT_EQ(size.per_host, c.per_host_read) << c.per_host;
    // One setting feeds both limits: "12" gives 12 and 12, while "0" falls back to 6 and 2.
    EXPECT_EQ(size.ftp_per_host, c.ftp_per_host_read) << c.per_host;
    // Without this, a later row with null entries would read this row's values.
    unsetenv("SIZETAGS_PARALLEL");
    unsetenv("SIZETAGS_PER_HOST");
  }
}

// 10 hosts at 6 want 60 and are raised to 64, 11 want 66, and 43 want 258 and are cut to 256.
TEST(PoolSize, TheDefaultTotalGrowsWithTheHostsSeen) {
  struct Case {
    PoolSize size;
    size_t hosts;
    int most;
  } cases[] = {
      {{false, 64, 6}, 0, 64},
      {{false, 64, 6}, 1, 64},
      {{false, 64, 6}, 10, 64},
      {{false, 64, 6}, 11, 66},
      {{false, 64, 6}, 20, 120},
      {{false, 64, 6}, 43, 256},
      {{false, 64, 6}, 1000000, 256},
      {{false, 64, 1}, SIZE_MAX, 256},  // the run's room for every host it may meet
      {{false, 64, 64}, 2, 128},
      {{false, 64, 1}, 200, 200},
      // a set total stands however many hosts come
      {{true, 128, 6}, 1, 128},
      {{true, 12, 6}, 100, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.size.most_with(c.hosts), c.most) << c.hosts << " hosts, " << c.size.per_host;
  }
}

}  // namespace
}  // namespace annotator
