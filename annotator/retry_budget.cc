// retry_budget -- how long a run waits, in all, for one busy host.
#include "annotator/retry_budget.h"

#include <chrono>
#include <thread>

#include "common/text.h"
#include "platform/environment_setting.h"

namespace annotator {

bool RetryBudget::grant(const std::string& host, uint64_t delay_ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  uint64_t& waited = waited_ms_[common::lower_cased(host)];
  if (delay_ms > per_host_ms_ || waited > per_host_ms_ - delay_ms) return false;
  waited += delay_ms;
  return true;
}

RetryBudget& run_retry_budget() {
  // A day is far past any run's patience; only a test asks for less.
  constexpr uint64_t kLongestBudgetMs = 24 * 3600 * 1000;
  static RetryBudget budget(platform::setting_from_environment(
      "SIZETAGS_RETRY_WAIT_MS", kRetryWaitPerHostMs, kLongestBudgetMs));
  return budget;
}

bool wait_within_budget(const std::string& host, uint64_t delay_ms,
                        const std::function<void()>& before_wait) {
  if (!run_retry_budget().grant(host, delay_ms)) return false;
  if (before_wait) before_wait();
  std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
  return true;
}

}  // namespace annotator
