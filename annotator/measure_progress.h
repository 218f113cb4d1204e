// measure_progress -- what measuring ahead is at, for the status line a
// waiting page shows on a terminal.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace annotator {

/// One look at the measuring: links found and measured (a target repeated on
/// the page counts once), probes running, and the one running longest.
struct ProgressSnapshot {
  int64_t links = 0;
  int64_t measured = 0;
  int64_t running = 0;
  std::string longest_target;  // empty when none runs
  double longest_seconds = 0;
};

/// Kept by the pool as links are found, started and finished; read by the
/// annotating thread while it waits. Safe from any thread.
class MeasureProgress {
 public:
  using Clock = std::chrono::steady_clock;

  void found();
  void started(size_t job, const std::string& target, Clock::time_point at);
  void finished(size_t job);
  ProgressSnapshot snapshot(Clock::time_point now) const;

 private:
  struct Running {
    std::string target;
    Clock::time_point since;
  };
  mutable std::mutex mutex_;
  int64_t links_ = 0;
  int64_t measured_ = 0;
  std::map<size_t, Running> running_;
};

/// How often a waiting page redraws its status line.
constexpr std::chrono::milliseconds kStatusInterval{250};

/// Draws the status line of `progress` now, on a terminal only.
void show_progress(const MeasureProgress& progress);

/// "[37/500 gemessen, 6 laufen, wartet auf URL seit 8 s]", in Latin-1; the
/// URL's bytes past ASCII, blanks and control bytes written as %XX. A URL
/// too long for `width` characters keeps its start and end, with "..." for
/// its middle: the counts and the clock, the sign of life, stay whole.
std::string progress_text(const ProgressSnapshot& snapshot, size_t width = SIZE_MAX);

}  // namespace annotator
