// measure_ahead -- links measured side by side, ahead of their turn.
//
// A reader goes through the converted page ahead of the annotating pass and
// notes the link target of every link line (the targets, not the lines, up
// to a budget of bytes), so a target repeated anywhere on the page is
// measured once. A pool of threads measures them, each probe in a private
// folder of its own (a thread's, emptied between its links): at most a set number at once, at most
// six to one web server and two to one FTP server (SIZETAGS_PER_HOST), half as many again each
// time a server answers that it limits its visitors, and at most one download run at a time, so the
// disk never holds more than one link after another would. A probe the machine could not run (no
// process, folder or memory) shrinks the pool and is measured again in its turn: only its server
// decides what becomes of a link. The annotating pass then takes the measurements in page order, so
// the console, the page and the log are what a run one link after another gives. The files of the
// last link of each kind move into the page's folder at the end, as they would be there.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "annotator/measure_progress.h"
#include "annotator/measure_schedule.h"
#include "annotator/measurer.h"
#include "annotator/page_links.h"
#include "annotator/pool_size.h"
#include "annotator/run_values.h"
#include "platform/probe_folder.h"
#include "platform/small_thread.h"

namespace annotator {

/// How many probes measure at once: SIZETAGS_PARALLEL (a larger value than
/// the most means the most), else 64 to begin with (see PoolSize). One means
/// one link after another, every request in page order.
int probes_at_once();

class MeasureAhead : public Measurer {
 public:
  /// At most `most_at_once` pool threads, fewer where the system refuses a
  /// thread or a child.
  MeasureAhead(const RunValues& run, int most_at_once);
  ~MeasureAhead() override;
  MeasureAhead(const MeasureAhead&) = delete;
  MeasureAhead& operator=(const MeasureAhead&) = delete;

  Measurement measure(int64_t line_number, ProbeKind kind,
                      std::string_view request_target) override;

  using Job = MeasureSchedule::Job;
  class InTurnRunner;

 private:
  // The one thread that waits for a download turn, with its own wake-up.
  struct DownloadWaiter {
    const Job* job;
    std::condition_variable wake;
  };

  void read_ahead();
  bool budget_left_to_read();
  void add_link(int64_t line_number, ProbeKind kind, std::string_view request_target);
  void mark_last_links();
  void start_threads();
  void work();
  std::shared_ptr<Job> next_job(std::unique_lock<std::mutex>& lock);
  void finish_job(Job& job);
  bool shrink_pool(int threads);
  void make_room_in_turn();
  Measurement measured_again_in_turn(ProbeKind kind, std::string_view request_target);
  void measure_job_ahead(Job& job, std::shared_ptr<platform::ProbeFolder>& own_folder);
  void measure_in_folder(Job& job, std::shared_ptr<platform::ProbeFolder>& folder);
  Measurement wait_for(const std::shared_ptr<Job>& job);
  void take_download_turn(const Job* job);
  void give_download_turn();
  void wake_download_waiter();
  void fewer_at_once(const std::string& host, ProbeKind kind);
  bool wait_for_host_sessions(const Job& job);
  void move_in(std::shared_ptr<Job>& job);
  void retire(const std::shared_ptr<Job>& job);
  void make_room_ahead(bool room_again);
  Measurement measured_in_turn(ProbeKind kind, std::string_view request_target);
  void wait_until_done(const Job& job, std::unique_lock<std::mutex>& lock);

  const RunValues& run_;
  const PoolSize pool_size_;
  const int most_at_once_;
  const int most_per_host_;
  std::string fetcher_;
  const bool http_ahead_;  // false: http links are measured in their turn

  // The reader ahead; only the annotating thread uses these.
  bool ahead_open_ = false;
  int64_t ahead_line_ = 0;
  std::string ahead_buffer_;
  PageLinks ahead_links_;
  // The last job reported of each kind (http, ftp), its folder kept.
  std::shared_ptr<Job> last_reported_[2];

  // Shared with the pool, under `mutex_`. Each wait has a wake-up of its
  // own, so that a change wakes only the threads it concerns.
  std::mutex mutex_;
  MeasureSchedule schedule_;
  std::condition_variable work_ready_;  // a job may be startable: for the idle pool threads
  // For the annotating thread: the job it waits for ended, or the pool it
  // waits to shrink lost a thread.
  std::condition_variable annotating_;
  const Job* awaited_job_ = nullptr;
  bool waits_for_room_ = false;
  std::condition_variable host_sessions_;         // a refused session's host may have room
  std::deque<DownloadWaiter*> download_waiters_;  // in the order they came
  bool stopping_ = false;
  int live_threads_ = 0;
  int allowed_threads_;  // fewer once a probe found the machine full
  std::vector<platform::SmallThread> threads_;
  bool no_more_threads_ = false;
  MeasureProgress progress_;  // for the status line; locked on its own
};

}  // namespace annotator
