// retry_budget_test -- waits are granted per host up to the budget, never past it.
#include "annotator/retry_budget.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

TEST(RetryBudget, GrantsEachHostItsOwnTotal) {
  RetryBudget budget(30000);
  EXPECT_TRUE(budget.grant("a.example", 10000));
  EXPECT_TRUE(budget.grant("A.EXAMPLE", 10000));  // one host, however written
  EXPECT_TRUE(budget.grant("a.example", 10000));
  EXPECT_FALSE(budget.grant("a.example", 1));
  EXPECT_TRUE(budget.grant("b.example:8080", 30000));
  EXPECT_FALSE(budget.grant("b.example:8080", 1));
  EXPECT_TRUE(budget.grant("b.example", 1));
}

TEST(RetryBudget, AWaitThatDoesNotFitIsNotCounted) {
  RetryBudget budget(30000);
  EXPECT_TRUE(budget.grant("h", 25000));
  EXPECT_FALSE(budget.grant("h", 10000));
  EXPECT_TRUE(budget.grant("h", 5000));
  EXPECT_FALSE(RetryBudget(5000).grant("h", 5001));
  EXPECT_FALSE(RetryBudget(5000).grant("h", UINT64_MAX));
}

}  // namespace
}  // namespace annotator
