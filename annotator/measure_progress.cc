// measure_progress -- what measuring ahead is at, for the status line a
// waiting page shows on a terminal.
#include "annotator/measure_progress.h"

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
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char c : target) {
    auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) {
      shown.push_back(c);
    } else {
      shown += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return shown;
}

}  // namespace

std::string progress_text(const ProgressSnapshot& snapshot) {
  std::string text = "[" + std::to_string(snapshot.measured) + "/" +
                     std::to_string(snapshot.links) + " gemessen, " +
                     std::to_string(snapshot.running) +
                     (snapshot.running == 1 ? " l\xe4uft" : " laufen");
  if (!snapshot.longest_target.empty()) {
    text += ", wartet auf " + escaped_for_status(snapshot.longest_target) + " seit " +
            std::to_string(static_cast<int64_t>(snapshot.longest_seconds)) + " s";
  }
  return text + "]";
}

void show_progress(const MeasureProgress& progress) {
  platform::console_show_status(progress_text(progress.snapshot(MeasureProgress::Clock::now())));
}

}  // namespace annotator
