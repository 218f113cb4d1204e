// retry_budget -- how long a run waits, in all and for one busy host.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace annotator {

/// The built-in time a run may wait for one host, in all.
constexpr uint64_t kRetryWaitPerHostMs = 30000;
/// The built-in time a run may wait for all its hosts together.
constexpr uint64_t kRetryWaitPerRunMs = 60000;

/// The waits a run has granted; any thread may ask.
class RetryBudget {
 public:
  RetryBudget(uint64_t per_host_ms, uint64_t per_run_ms)
      : per_host_ms_(per_host_ms), per_run_ms_(per_run_ms) {}

  /// True, and `delay_ms` counted for `host`, when the host's waits and the
  /// run's stay within their budgets with it; false, and nothing counted,
  /// otherwise. `host` is a host identity or a URL's "scheme://host:port"
  /// start: however a page spells one server, it has one budget.
  bool grant(const std::string& host, uint64_t delay_ms);

 private:
  uint64_t per_host_ms_;
  uint64_t per_run_ms_;
  std::mutex mutex_;
  uint64_t run_waited_ms_ = 0;
  std::map<std::string, uint64_t> waited_ms_;
};

/// The run's budget: kRetryWaitPerHostMs, or SIZETAGS_RETRY_WAIT_MS, for
/// each host; kRetryWaitPerRunMs, or SIZETAGS_RUN_RETRY_WAIT_MS, in all.
RetryBudget& run_retry_budget();

/// Waits `delay_ms` before `host` is asked again, when the run's budget
/// grants it, calling `before_wait` first; false, at once, when it does not,
/// and false when the run stopped during the wait, which then ends at once.
bool wait_within_budget(const std::string& host, uint64_t delay_ms,
                        const std::function<void()>& before_wait = {});

}  // namespace annotator
