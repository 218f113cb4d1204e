// measure_schedule -- which link measured ahead may start next, and what a finished one frees.
//
// The plain state behind the pool of MeasureAhead, with no threads, locks or
// folders of its own: the pool asks it under its one lock. It holds the jobs
// the reader ahead made (a target repeated on the page is one job), the
// link lines that wait for them in page order, the per-host queues with
// their limits (halved for a server that limits its visitors), the byte
// budget for what is held ahead and the window past it, the last link of
// each kind, whose files stay to the end, and the one download turn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "annotator/measurement.h"
#include "platform/probe_folder.h"

namespace annotator {

class MeasureSchedule {
 public:
  struct Limits {
    int per_host;              // links at once to one web server
    int per_ftp_host;          // to one FTP server
    size_t budget;             // bytes held ahead, past which only the window starts
    size_t read_ahead_budget;  // bytes held, past which the reader ahead waits
  };

  struct Job {
    ProbeKind kind = ProbeKind::http;
    std::string request_target;
    std::string host;
    std::string key;
    // Its files are the ones a run one link after another leaves at the end,
    // so they stay until then; every other job's are removed once measured.
    bool last_of_kind = false;
    size_t order = 0;   // in page order among the jobs
    bool done = false;  // measured, or given up to its turn
    // The machine, not the server, stopped the probe: measured again in its turn.
    bool left_to_its_turn = false;
    Measurement result;
    size_t cost = 0;  // in the bytes held, the result's share included once done
    // The pool's: set only where `keeps_files` said so.
    std::shared_ptr<platform::ProbeFolder> folder;
    bool holds_files = false;
    int references = 0;    // link lines read ahead that take this measurement
    bool dropped = false;  // no line takes it any more
    // Measured, and its files not kept, as a later link of its kind had been
    // read by then. A line of the same target read after that gets a job of
    // its own, which may be the last link's and keep them.
    bool files_gone = false;
  };

  explicit MeasureSchedule(const Limits& limits) : limits_(limits) {}

  /// One job per key: the kind and the request target.
  static std::string key_of(ProbeKind kind, std::string_view request_target);

  // The reader ahead.
  /// False once what is held ahead reaches the reader's share of the budget.
  bool budget_left_to_read() const { return held_bytes_ < limits_.read_ahead_budget; }
  /// A link found on the line; returns the job of an earlier link of its
  /// kind whose files now go (the pool removes its folder), if any.
  std::shared_ptr<Job> add_link(int64_t line_number, ProbeKind kind,
                                std::string_view request_target, const std::string& host);
  /// The whole page is read: the last link line of each kind is known.
  void page_read_whole();
  size_t jobs_made() const { return jobs_made_; }
  size_t hosts_seen() const { return hosts_seen_.size(); }
  /// True while a line read ahead is not yet annotated.
  bool lines_waiting() const { return !pending_.empty(); }

  // The pool.
  /// The first job in page order whose host has room and that the budget
  /// lets start, with `threads` in the pool; null when none may.
  std::shared_ptr<Job> next_job(int threads);
  /// What a job's end frees, for the waiters it concerns.
  struct Freed {
    bool host_sessions = false;  // a refused session of its host may try again
    bool download_turn = false;  // the last http link no longer waits for others
  };
  Freed finished(Job& job, size_t result_cost);
  /// After a measurement: true when its files stay (the pool hands them to
  /// the job), false when they go at once.
  bool keeps_files(Job& job);
  /// A server that limits its visitors: half as many of its links at once.
  void fewer_at_once(const std::string& host, ProbeKind kind);
  /// A running job's server refused a session: false when the job has no
  /// queue (the run stops), else `*others` says whether others were under way.
  bool session_refused(const std::string& host, bool* others);
  /// True once every running session of the host was refused as well.
  bool sessions_settled(const std::string& host) const;
  void session_retries(const std::string& host);
  /// The one download turn: `job` null for a link measured in its turn.
  /// The last http link's waits for every other http link unless no other
  /// thread is left (`threads`), or the annotating pass waits for it.
  bool download_turn_free(const Job* job, int threads) const;
  void download_started() { download_running_ = true; }
  void download_ended() { download_running_ = false; }

  // The annotating pass.
  /// The job a link line waits for, once the lines before it are passed;
  /// null when it is measured in its turn. `*room_again` says whether the
  /// passed lines freed room past a full budget.
  std::shared_ptr<Job> awaited(int64_t line_number, const std::string& key, bool* room_again);
  /// The annotating pass waits for `job`: true when the window moved.
  bool await(const Job& job);
  /// The line of `job` is annotated; true when it was its last line, and
  /// then `*room_again` as above.
  bool taken(const std::shared_ptr<Job>& job, bool* room_again);
  /// The run stops: no queue starts anything more.
  void stop() { hosts_.clear(); }

 private:
  struct Pending {
    int64_t line_number;
    std::shared_ptr<Job> job;
  };
  struct HostQueue {
    std::deque<std::shared_ptr<Job>> waiting;  // not started yet, in page order
    int running = 0;
    int most = 0;  // at once, set when the queue is made
    // Of the running, those whose server refused a session for now: until
    // they are all that run, and one of them has tried again, none starts.
    int refused = 0;
  };

  int most_at_once_to(const std::string& host, ProbeKind kind) const;
  std::shared_ptr<Job> new_job(ProbeKind kind, std::string_view request_target,
                               const std::string& host, const std::string& key);
  bool passed_by(Job& job);
  void drop_passed(int64_t line_number, bool* room_again);
  void forget(const std::shared_ptr<Job>& job);
  bool release(const Job& job);

  const Limits limits_;
  std::deque<Pending> pending_;
  std::set<std::string> hosts_seen_;  // up to as many as could need a thread each
  std::map<std::string, std::shared_ptr<Job>> by_request_;
  std::map<std::string, HostQueue> hosts_;
  // Hosts that limit their visitors, and how many of their links run at once
  // for the rest of the run.
  std::map<std::string, int> limited_hosts_;
  // The job of the last link line read of each kind (http, ftp).
  std::shared_ptr<Job> latest_of_kind_[2];
  int unfinished_http_ = 0;
  bool download_running_ = false;
  bool page_read_whole_ = false;
  size_t jobs_made_ = 0;
  size_t held_bytes_ = 0;
  size_t awaited_order_ = 0;  // the job the annotating pass waits for
};

}  // namespace annotator
