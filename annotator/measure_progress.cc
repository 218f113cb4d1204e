// measure_progress -- what measuring ahead is at, for the status line a
// waiting page shows on a terminal.
#include "annotator/measure_progress.h"

#include <string_view>

#include "common/text.h"
#include "platform/console.h"

namespace annotator {

void MeasureProgress::found() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++links_;
}

void MeasureProgress::started(size_t job, const std::string& target, Clock::time_point at) {
  std::lock_guard<std::mutex> lock(mutex_);
  running_[job] = {target, at};
}

void MeasureProgress::finished(size_t job) {
  std::lock_guard<std::mutex> lock(mutex_);
  running_.erase(job);
  ++measured_;
}

ProgressSnapshot MeasureProgress::snapshot(Clock::time_point now) const {
  std::lock_guard<std::mutex> lock(mutex_);
  ProgressSnapshot snapshot;
  snapshot.links = links_;
  snapshot.measured = measured_;
  snapshot.running = static_cast<int64_t>(running_.size());
  const Running* longest = nullptr;
  for (const auto& entry : running_) {
    if (longest == nullptr || entry.second.since < longest->since) longest = &entry.second;
  }
  if (longest != nullptr) {
    snapshot.longest_target = longest->target;
    snapshot.longest_seconds = std::chrono::duration<double>(now - longest->since).count();
  }
  return snapshot;
}

namespace {

// A request form holds UTF-8 and the page's bytes side by side, and may hold
// control bytes: escaped as pagefetch sends them, it is the same URL, shows
// alike on every console and cannot move the cursor.
std::string escaped_for_status(const std::string& target) {
  std::string shown;
  common::append_percent_encoded(
      target, [](unsigned char byte) { return byte <= 32 || byte >= 127; }, &shown);
  return shown;
}

// Where a cut at `at` of an escaped URL may go without splitting a %XX.
size_t escape_start_at_or_before(const std::string& shown, size_t at) {
  for (size_t back = 1; back <= 2 && back <= at; ++back) {
    if (shown[at - back] == '%') return at - back;
  }
  return at;
}

size_t escape_end_at_or_after(const std::string& shown, size_t at) {
  size_t start = escape_start_at_or_before(shown, at);
  return start == at ? at : start + 3;
}

// The URL's start and end, with "..." for its middle, in `room` characters.
std::string shortened_in_the_middle(const std::string& shown, size_t room) {
  constexpr std::string_view kGap = "...";
  if (shown.size() <= room) return shown;
  if (room <= kGap.size()) return std::string(kGap.substr(0, room));
  size_t kept = room - kGap.size();
  size_t head = escape_start_at_or_before(shown, (kept + 1) / 2);
  size_t tail = escape_end_at_or_after(shown, shown.size() - kept / 2);
  return shown.substr(0, head) + std::string(kGap) + shown.substr(tail);
}

}  // namespace

std::string progress_text(const ProgressSnapshot& snapshot, size_t width) {
  std::string counts = "[" + std::to_string(snapshot.measured) + "/" +
                       std::to_string(snapshot.links) + " gemessen, " +
                       std::to_string(snapshot.running) +
                       (snapshot.running == 1 ? " l\xe4uft" : " laufen");
  if (snapshot.longest_target.empty()) return counts + "]";
  std::string before = counts + ", wartet auf ";
  std::string clock =
      " seit " + std::to_string(static_cast<int64_t>(snapshot.longest_seconds)) + " s]";
  size_t fixed = before.size() + clock.size();
  size_t room = width > fixed ? width - fixed : 0;
  return before + shortened_in_the_middle(escaped_for_status(snapshot.longest_target), room) +
         clock;
}

void show_progress(const MeasureProgress& progress) {
  // One column stays free: a line that fills the width would wrap on some
  // terminals and could then not be erased whole.
  platform::console_show_status(progress_text(progress.snapshot(MeasureProgress::Clock::now()),
                                              platform::console_width() - 1));
}

}  // namespace annotator
