// retry_budget -- how long a run waits, in all and for one busy host.
#include "annotator/retry_budget.h"

#include "annotator/host_identity.h"
#include "platform/environment_setting.h"
#include "platform/run_ending.h"

namespace annotator {

namespace {

bool fits(uint64_t waited_ms, uint64_t delay_ms, uint64_t budget_ms) {
  return delay_ms <= budget_ms && waited_ms <= budget_ms - delay_ms;
}

}  // namespace

bool RetryBudget::grant(const std::string& host, uint64_t delay_ms) {
  std::string identity = host_identity(host);
  std::lock_guard<std::mutex> lock(mutex_);
  uint64_t& waited = waited_ms_[identity];
  if (!fits(waited, delay_ms, per_host_ms_) || !fits(run_waited_ms_, delay_ms, per_run_ms_)) {
    return false;
  }
  waited += delay_ms;
  run_waited_ms_ += delay_ms;
  return true;
}

RetryBudget& run_retry_budget() {
  // A day is far past any run's patience; only a test asks for less.
  constexpr uint64_t kLongestBudgetMs = 24 * 3600 * 1000;
  static RetryBudget budget(
      platform::setting_from_environment("SIZETAGS_RETRY_WAIT_MS", kRetryWaitPerHostMs,
                                         kLongestBudgetMs),
      platform::setting_from_environment("SIZETAGS_RUN_RETRY_WAIT_MS", kRetryWaitPerRunMs,
                                         kLongestBudgetMs));
  return budget;
}

bool wait_within_budget(const std::string& host, uint64_t delay_ms,
                        const std::function<void()>& before_wait) {
  if (!run_retry_budget().grant(host, delay_ms)) return false;
  if (before_wait) before_wait();
  return platform::wait_while_run_goes_on(delay_ms);
}

}  // namespace annotator
