// retry_budget -- how long a run waits, in all, for one busy host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace annotator {

/// The built-in time a run may wait for one host's Retry-After, in all.
constexpr uint64_t kRetryWaitPerHostMs = 30000;

/// The waits a run has granted each host; any thread may ask.
class RetryBudget {
 public:
  explicit RetryBudget(uint64_t per_host_ms) : per_host_ms_(per_host_ms) {}

  /// True, and `delay_ms` counted for `host` (named without regard to case),
  /// when the host's waits stay within the budget with it; false, and
  /// nothing counted, otherwise.
  bool grant(const std::string& host, uint64_t delay_ms);

 private:
  uint64_t per_host_ms_;
  std::mutex mutex_;
  std::map<std::string, uint64_t> waited_ms_;
};

/// The run's budget: kRetryWaitPerHostMs, or SIZETAGS_RETRY_WAIT_MS.
RetryBudget& run_retry_budget();

/// Waits `delay_ms` before `host` is asked again, when the run's budget
/// grants it, calling `before_wait` first; false, at once, when it does not.
bool wait_within_budget(const std::string& host, uint64_t delay_ms,
                        const std::function<void()>& before_wait = {});

}  // namespace annotator
