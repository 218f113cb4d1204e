// retry_budget_test -- waits are granted per host and per run up to the
// budgets, never past them.
#include "annotator/retry_budget.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "platform/run_ending.h"

namespace annotator {
namespace {

TEST(RetryBudget, GrantsEachHostItsOwnTotal) {
  RetryBudget budget(30000, UINT64_MAX);
  EXPECT_TRUE(budget.grant("a.example", 10000));
  EXPECT_TRUE(budget.grant("A.EXAMPLE", 10000));  // one host, however written
  EXPECT_TRUE(budget.grant("http://a.example:080", 10000));
  EXPECT_FALSE(budget.grant("a.example:80", 1));
  EXPECT_TRUE(budget.grant("b.example:8080", 30000));
  EXPECT_FALSE(budget.grant("http://B.example:08080", 1));
  EXPECT_TRUE(budget.grant("b.example", 1));
  // The scheme's own port: https's 443 is another server than port 80.
  EXPECT_TRUE(budget.grant("https://a.example", 30000));
  EXPECT_FALSE(budget.grant("a.example:443", 1));
}

TEST(RetryBudget, AWaitThatDoesNotFitIsNotCounted) {
  RetryBudget budget(30000, UINT64_MAX);
  EXPECT_TRUE(budget.grant("h", 25000));
  EXPECT_FALSE(budget.grant("h", 10000));
  EXPECT_TRUE(budget.grant("h", 5000));
  EXPECT_FALSE(RetryBudget(5000, 5000).grant("h", 5001));
  EXPECT_FALSE(RetryBudget(5000, 5000).grant("h", UINT64_MAX));
}

TEST(RetryBudget, TheRunsWaitsAreBoundedInAll) {
  RetryBudget budget(30000, 60000);
  EXPECT_TRUE(budget.grant("a.example", 30000));
  EXPECT_TRUE(budget.grant("b.example", 20000));
  EXPECT_FALSE(budget.grant("c.example", 10001));  // within its host's, past the run's
  EXPECT_TRUE(budget.grant("c.example", 10000));
  EXPECT_FALSE(budget.grant("d.example", 1));
}

// A run that stops (a full disk, say) does not wait out a granted wait. In a
// process of its own, since a stop is for the rest of the process.
TEST(WaitWithinBudget, AStopEndsAGrantedWaitAtOnce) {
  EXPECT_EXIT(
      {
        auto started = std::chrono::steady_clock::now();
        std::future<bool> waited =
            std::async(std::launch::async, [] { return wait_within_budget("h.example", 20000); });
        platform::stop_run_early();
        bool ended = waited.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        bool cut = ended && !waited.get();
        _exit(cut && std::chrono::steady_clock::now() - started < std::chrono::seconds(5) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace annotator
