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
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "annotator/measure_progress.h"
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

  struct Job;
  class InTurnRunner;

 private:
  struct Pending {
    int64_t line_number;
    std::shared_ptr<Job> job;
  };

  void read_ahead();
  bool room_ahead();
  void add_link(int64_t line_number, ProbeKind kind, std::string_view request_target);
  std::shared_ptr<platform::ProbeFolder> passed_by(Job& job);
  void forget(const std::shared_ptr<Job>& job);
  void mark_last_links();
  void drop_passed(int64_t line_number);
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
  int most_at_once_to(const std::string& host, ProbeKind kind) const;
  void fewer_at_once(const std::string& host, ProbeKind kind);
  bool wait_for_host_sessions(const Job& job);
  void move_in(std::shared_ptr<Job>& job);
  void retire(const std::shared_ptr<Job>& job);
  void release(Job& job);
  Measurement measured_in_turn(ProbeKind kind, std::string_view request_target);
  void wait_until_done(const Job& job, std::unique_lock<std::mutex>& lock);

  const RunValues& run_;
  const PoolSize pool_size_;
  const int most_at_once_;
  const int most_per_host_;
  const int most_per_ftp_host_;
  std::string fetcher_;
  const bool http_ahead_;  // false: http links are measured in their turn

  // The reader ahead and what it found; only the annotating thread uses these.
  bool ahead_open_ = false;
  int64_t ahead_line_ = 0;
  std::string ahead_buffer_;
  PageLinks ahead_links_;
  std::deque<Pending> pending_;
  std::set<std::string> hosts_seen_;  // up to as many as could need a thread each
  std::map<std::string, std::shared_ptr<Job>> by_request_;
  // The last job reported of each kind (http, ftp), its folder kept.
  std::shared_ptr<Job> last_reported_[2];

  // Shared with the pool, under `mutex_`.
  struct HostQueue {
    std::deque<std::shared_ptr<Job>> waiting;  // not started yet, in page order
    int running = 0;
    int most = 0;  // at once, set when the queue is made
    // Of the running, those whose server refused a session for now: until
    // they are all that run, and one of them has tried again, none starts.
    int refused = 0;
  };
  std::mutex mutex_;
  std::condition_variable work_ready_;  // a job may be startable: for the pool
  std::condition_variable job_done_;    // a job or a download ended: for the waiters
  std::map<std::string, HostQueue> hosts_;
  // Hosts that limit their visitors, and how many of their links run at once
  // for the rest of the run.
  std::map<std::string, int> limited_hosts_;
  // The job of the last link line read of each kind (http, ftp).
  std::shared_ptr<Job> latest_of_kind_[2];
  int unfinished_http_ = 0;
  bool download_running_ = false;
  bool page_read_whole_ = false;
  bool stopping_ = false;
  size_t jobs_made_ = 0;
  // What the links and results held ahead cost, in bytes: bounded, so that
  // the reader ahead, and the pool past the awaited job, wait when full.
  size_t held_bytes_ = 0;
  size_t awaited_order_ = 0;  // the job the annotating pass waits for
  int live_threads_ = 0;
  int allowed_threads_;  // fewer once a probe found the machine full
  std::vector<platform::SmallThread> threads_;
  bool no_more_threads_ = false;
  MeasureProgress progress_;  // for the status line; locked on its own
};

}  // namespace annotator
