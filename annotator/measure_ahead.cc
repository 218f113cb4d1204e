// measure_ahead -- links measured side by side, ahead of their turn.
#include "annotator/measure_ahead.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#include "annotator/ahead_runner.h"
#include "annotator/file_numbers.h"
#include "annotator/ftp_probe.h"
#include "annotator/host_identity.h"
#include "annotator/http_probe.h"
#include "annotator/link_line.h"
#include "annotator/link_target.h"
#include "common/exchange_files.h"
#include "common/file_table.h"
#include "common/system_program.h"
#include "common/text.h"
#include "platform/console.h"
#include "platform/file_names.h"
#include "platform/probe_folder.h"
#include "platform/run_ending.h"

namespace annotator {

namespace {

// Link targets and their results held ahead of the annotating pass: the
// whole page as a rule, and still bounded for a page of endless targets or
// answers that repeat a long Location.
constexpr size_t kAheadBudget = 16 * 1024 * 1024;
// The reader ahead stops at this share of it, so that on a page past the
// budget the pool still has room for results and runs as far ahead as on a
// page read whole, instead of in step with the annotating pass.
constexpr size_t kReadAheadBudget = kAheadBudget / 4 * 3;
// Probes need little stack; sanitizers need a few times more.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t kStackBytes = 4 * 1024 * 1024;
#else
constexpr size_t kStackBytes = 512 * 1024;
#endif
// A link the pool could not measure is tried this often in its turn, the
// pool shrinking between tries and waiting at most this long for room.
constexpr int kTriesInTurn = 4;
constexpr std::chrono::milliseconds kRoomWait{2000};
// A longer line is measured in its turn: the reader ahead never holds a
// huge line as well as the annotating pass.
constexpr size_t kAheadLineLimit = 1024 * 1024;
// What the fetcher prints in quiet mode is a few lines; more is not replayed.
constexpr size_t kConsoleLimit = 1024 * 1024;

size_t result_cost(const Measurement& result) {
  size_t cost = sizeof(Measurement) + result.fetcher_console.size() + result.listing_line.size() +
                result.transcript_file.size();
  for (const std::string& location : result.redirections) cost += sizeof location + location.size();
  return cost;
}

// A limit of processes, folders or memory that the pool's own threads and
// children use up. A fetcher killed or one that could not write its files
// had its try in turn, as one link after another has it, and printed as often.
bool freed_by_a_smaller_pool(MachineFault fault) {
  return fault == MachineFault::no_child || fault == MachineFault::no_folder ||
         fault == MachineFault::no_memory;
}

// The fetcher's result files can only be written in the page's folder, where
// a link measured in its turn runs it, when none of their names is taken by
// a folder: where one is, http links are measured there, in their turn, so
// the run says what one link after another says.
bool page_folder_takes_fetcher_files() {
  for (const char* name : common::kFetcherResultFiles) {
    if (platform::names_a_folder(name)) return false;
  }
  return true;
}

Measurement unmeasured(MachineFault fault) {
  Measurement measurement;
  measurement.outcome = Outcome::unmeasured;
  measurement.fault = fault;
  return measurement;
}

}  // namespace

int probes_at_once() {
  return pool_size_from_environment().total;
}

// The real programs in the current folder, a download run taking the one
// download turn like every probe measured ahead.
class MeasureAhead::InTurnRunner : public ProbeRunner {
 public:
  InTurnRunner(MeasureAhead& pool, ProbeKind kind, std::string host)
      : pool_(pool), kind_(kind), host_(std::move(host)) {}
  bool fetcher_available() override { return system_runner().fetcher_available(); }
  MachineFault run_fetcher(platform::Folder& folder, FetchRun run,
                           const std::vector<std::string>& arguments) override {
    bool download = run == FetchRun::download;
    if (download) pool_.take_download_turn(nullptr);
    MachineFault fault = system_runner().run_fetcher(folder, run, arguments);
    if (download) pool_.give_download_turn();
    return fault;
  }
  // In turn the download turn is held only while pagefetch runs.
  bool wait_to_retry(const std::string& host, uint64_t delay_ms) override {
    return system_runner().wait_to_retry(host, delay_ms);
  }
  bool wait_for_ftp_room(const std::string& host, uint64_t back_off_ms) override {
    return system_runner().wait_for_ftp_room(host, back_off_ms);
  }
  void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) override {
    system_runner().run_ftp_client(folder, host, port);
  }
  // The pool measures the server's other links ahead meanwhile: they too
  // come fewer at once.
  void server_limits_visitors() override { pool_.fewer_at_once(host_, kind_); }

 private:
  MeasureAhead& pool_;
  ProbeKind kind_;
  std::string host_;
};

MeasureAhead::MeasureAhead(const RunValues& run, int most_at_once)
    : run_(run),
      pool_size_(pool_size_from_environment()),
      most_at_once_(most_at_once),
      most_per_host_(std::min(most_at_once, pool_size_.per_host)),
      fetcher_(common::program_location("pagefetch")),
      http_ahead_(page_folder_takes_fetcher_files()),
      ahead_links_(run.placeholder, run.base),
      schedule_({most_per_host_, std::min(most_at_once, pool_size_.ftp_per_host), kAheadBudget,
                 kReadAheadBudget}),
      allowed_threads_(most_at_once) {
  ahead_open_ = common::open_file("unix2dos.out", common::OpenMode::input, kAheadFile);
  read_ahead();
}

MeasureAhead::~MeasureAhead() {
  bool lines_waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    schedule_.stop();
    lines_waiting = schedule_.lines_waiting();
    for (DownloadWaiter* waiter : download_waiters_) waiter->wake.notify_one();
  }
  work_ready_.notify_all();
  annotating_.notify_all();
  host_sessions_.notify_all();
  // A run that stops early does not wait for the fetches still under way.
  if (lines_waiting) platform::stop_run_early();
  for (platform::SmallThread& thread : threads_) thread.join();
  for (std::shared_ptr<Job>& last : last_reported_) move_in(last);
  if (ahead_open_) common::close_file(kAheadFile);
}

bool MeasureAhead::budget_left_to_read() {
  std::lock_guard<std::mutex> lock(mutex_);
  return schedule_.budget_left_to_read();
}

void MeasureAhead::read_ahead() {
  if (!ahead_open_) return;
  size_t jobs_before;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_before = schedule_.jobs_made();
  }
  while (ahead_open_ && budget_left_to_read()) {
    if (common::at_end(kAheadFile)) {
      common::close_file(kAheadFile);
      ahead_open_ = false;
      mark_last_links();
      break;
    }
    common::read_line(kAheadFile, &ahead_buffer_, kAheadLineLimit);
    ++ahead_line_;
    // A line clipped here is read whole in its turn; should the readings
    // part, the annotating pass measures its links in their turn.
    const LineLinks& taken = ahead_links_.take_line(ahead_buffer_);
    // The annotating pass says what the reading found.
    ahead_links_.take_unclosed_quotes();
    if (ahead_buffer_.size() >= kAheadLineLimit) continue;
    for (std::string_view link_target : taken.links) {
      std::optional<ProbeKind> kind = probe_kind_of(link_target);
      if (!kind || (*kind == ProbeKind::http && !http_ahead_)) continue;
      std::string storage;
      add_link(ahead_line_, *kind, request_form(link_target, run_.page_encoding, &storage));
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (schedule_.jobs_made() == jobs_before) return;
  }
  start_threads();
  work_ready_.notify_all();
}

void MeasureAhead::add_link(int64_t line_number, ProbeKind kind, std::string_view request_target) {
  std::string host = host_identity(request_target);
  std::shared_ptr<platform::ProbeFolder> passed_files;  // removed once the lock is given back
  std::lock_guard<std::mutex> lock(mutex_);
  size_t jobs_before = schedule_.jobs_made();
  std::shared_ptr<Job> passed = schedule_.add_link(line_number, kind, request_target, host);
  if (schedule_.jobs_made() != jobs_before) progress_.found();
  if (!passed) return;
  passed->result.files.reset();
  passed_files = std::move(passed->folder);
}

void MeasureAhead::mark_last_links() {
  std::lock_guard<std::mutex> lock(mutex_);
  schedule_.page_read_whole();
}

// Where the system gives fewer threads (a process limit), fewer measure;
// with none at all, every link is measured in its turn. Unless the total is
// set, the pool grows as the reader ahead meets more hosts.
void MeasureAhead::start_threads() {
  std::unique_lock<std::mutex> lock(mutex_);
  size_t hosts_seen = schedule_.hosts_seen();
  size_t most = static_cast<size_t>(allowed_threads_);
  if (!pool_size_.total_set) {
    most = std::min<size_t>(most, pool_size_.most_with(hosts_seen));
  }
  // More threads than the hosts let run would only wait, each holding a
  // task of the machine that a child may need.
  most = std::min<size_t>(most, static_cast<size_t>(most_per_host_) * hosts_seen);
  size_t wanted = std::min<size_t>(most, schedule_.jobs_made());
  while (threads_.size() < wanted && !no_more_threads_) {
    ++live_threads_;
    lock.unlock();
    platform::SmallThread thread;
    bool started = thread.start([this] { work(); }, kStackBytes);
    lock.lock();
    if (!started) {
      --live_threads_;
      no_more_threads_ = true;
      break;
    }
    threads_.push_back(std::move(thread));
  }
}

// The next job the schedule hands out; waits for one.
std::shared_ptr<MeasureAhead::Job> MeasureAhead::next_job(std::unique_lock<std::mutex>& lock) {
  while (true) {
    // A thread past what the pool is allowed leaves it, an idle one too.
    if (stopping_ || live_threads_ > allowed_threads_) {
      --live_threads_;
      return nullptr;
    }
    if (std::shared_ptr<Job> job = schedule_.next_job(live_threads_)) return job;
    work_ready_.wait(lock);
  }
}

void MeasureAhead::work() {
  // Removed once the lock is given back, when the thread leaves.
  std::shared_ptr<platform::ProbeFolder> own_folder;
  std::unique_lock<std::mutex> lock(mutex_);
  while (std::shared_ptr<Job> job = next_job(lock)) {
    progress_.started(job->order, job->request_target, MeasureProgress::Clock::now());
    lock.unlock();
    measure_job_ahead(*job, own_folder);
    lock.lock();
    finish_job(*job);
    if (job->left_to_its_turn) shrink_pool(live_threads_ - 1);
  }
  // The room this thread leaves goes to an idle one; a last link waiting for
  // the others may now be the only one left to go on, and the annotating
  // pass may wait for the pool to shrink.
  work_ready_.notify_one();
  annotating_.notify_one();
  wake_download_waiter();
}

// Under the mutex. No idle thread is woken for the room the job leaves:
// this one takes it next, and an idle thread woken for it would only find
// none and wait again (a wake-up, and a fight for the lock, every link).
// Of the other waiters, only those the job's end concerns are woken.
void MeasureAhead::finish_job(Job& job) {
  progress_.finished(job.order);
  MeasureSchedule::Freed freed = schedule_.finished(job, job.dropped ? 0 : result_cost(job.result));
  if (&job == awaited_job_ || waits_for_room_) annotating_.notify_one();
  if (freed.host_sessions) host_sessions_.notify_all();
  if (freed.download_turn) wake_download_waiter();
}

// Under the mutex, after a probe the machine could not run: at most
// `threads` from now on, so that the others, and the links measured again in
// their turn, find the room; the last one stays. False when the pool is
// down to that one.
bool MeasureAhead::shrink_pool(int threads) {
  if (live_threads_ <= 1) return false;
  allowed_threads_ = std::max(1, std::min(allowed_threads_, threads));
  no_more_threads_ = true;
  work_ready_.notify_all();  // idle threads past it leave
  return true;
}

// In the annotating thread, after a link measured again in its turn found
// the machine full as well: the pool halves (waiting a little for threads to
// leave, or for a probe to end and free its child) before the next try.
void MeasureAhead::make_room_in_turn() {
  std::unique_lock<std::mutex> lock(mutex_);
  bool shrunk = shrink_pool(live_threads_ / 2);
  auto deadline = std::chrono::steady_clock::now() + kRoomWait;
  waits_for_room_ = true;
  if (shrunk) {
    annotating_.wait_until(lock, deadline, [&] { return live_threads_ <= allowed_threads_; });
  } else {
    annotating_.wait_until(lock, deadline);
  }
  waits_for_room_ = false;
}

// A link the pool could not measure for a reason of this machine, measured
// in its turn; a few tries while the pool makes room.
Measurement MeasureAhead::measured_again_in_turn(ProbeKind kind, std::string_view request_target) {
  Measurement measurement = measured_in_turn(kind, request_target);
  for (int tries = 1; measurement.outcome == Outcome::unmeasured &&
                      freed_by_a_smaller_pool(measurement.fault) && tries < kTriesInTurn;
       ++tries) {
    make_room_in_turn();
    measurement = measured_in_turn(kind, request_target);
  }
  return measurement;
}

// In a pool thread: the job measured in the thread's own folder, made when
// it has none. It touches nothing of the annotating thread's but the shared
// state under the mutex. Whatever stops it for a reason of this machine
// leaves it to its turn. A folder the job keeps is the job's from then on;
// else it is emptied for the thread's next link, which saves making and
// removing a folder for every link.
void MeasureAhead::measure_job_ahead(Job& job, std::shared_ptr<platform::ProbeFolder>& own_folder) {
  try {
    if (!own_folder) {
      std::string err;
      own_folder = platform::ProbeFolder::make(&err);
      if (!own_folder) {
        job.left_to_its_turn = true;
        return;
      }
    }
    measure_in_folder(job, own_folder);
    if (own_folder && !own_folder->empty_but(kAheadConsoleFile)) own_folder.reset();
  } catch (...) {
    // Out of memory, as a rule; what the folder holds is not known, so the
    // next link gets a fresh one.
    job.result = Measurement();
    job.folder.reset();
    own_folder.reset();
    job.left_to_its_turn = true;
  }
}

void MeasureAhead::measure_in_folder(Job& job, std::shared_ptr<platform::ProbeFolder>& folder) {
  PoolHooks hooks{[this, &job] { take_download_turn(&job); }, [this] { give_download_turn(); },
                  [this, &job] { fewer_at_once(job.host, job.kind); },
                  [this, &job] { return wait_for_host_sessions(job); }};
  AheadRunner runner(fetcher_, *folder, std::move(hooks));
  struct TurnGiver {
    MeasureAhead& pool;
    AheadRunner& runner;
    ~TurnGiver() {
      if (runner.took_download_turn()) pool.give_download_turn();
    }
  } turn_giver{*this, runner};
  job.result = job.kind == ProbeKind::http ? measure_http(job.request_target, *folder, runner)
                                           : measure_ftp(job.request_target, *folder, runner);
  if (job.result.outcome == Outcome::unmeasured) {
    job.result = Measurement();
    job.left_to_its_turn = true;
    return;
  }
  // An ftp link starts no pagefetch: the thread's console file is then the
  // previous link's, and this link printed nothing.
  if (runner.printed_on_console()) {
    job.result.fetcher_console =
        platform::read_start_of_file(*folder, kAheadConsoleFile, kConsoleLimit);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (!schedule_.keeps_files(job)) return;
  job.result.files = folder;
  job.folder = std::move(folder);
}

// Waits in the order the waiters came, each on its own wake-up; the schedule
// says when the turn is free for it.
void MeasureAhead::take_download_turn(const Job* job) {
  std::unique_lock<std::mutex> lock(mutex_);
  DownloadWaiter waiter{job, {}};
  download_waiters_.push_back(&waiter);
  waiter.wake.wait(lock,
                   [&] { return stopping_ || schedule_.download_turn_free(job, live_threads_); });
  download_waiters_.erase(std::find(download_waiters_.begin(), download_waiters_.end(), &waiter));
  schedule_.download_started();
}

void MeasureAhead::give_download_turn() {
  std::lock_guard<std::mutex> lock(mutex_);
  schedule_.download_ended();
  wake_download_waiter();
}

// Under the mutex: only one can take the turn, so only the first waiter it
// is free for is woken.
void MeasureAhead::wake_download_waiter() {
  for (DownloadWaiter* waiter : download_waiters_) {
    if (schedule_.download_turn_free(waiter->job, live_threads_)) {
      waiter->wake.notify_one();
      return;
    }
  }
}

void MeasureAhead::fewer_at_once(const std::string& host, ProbeKind kind) {
  std::lock_guard<std::mutex> lock(mutex_);
  schedule_.fewer_at_once(host, kind);
}

// In a pool thread whose server refused a session for now: the job waits
// until the run's other sessions to that server have ended or wait as well,
// and then tries again, one refused job at a time. False when none was
// under way but refused ones, so the wait gave the server no room.
bool MeasureAhead::wait_for_host_sessions(const Job& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  bool others = false;
  if (stopping_ || !schedule_.session_refused(job.host, &others)) return false;
  host_sessions_.wait(lock, [&] { return stopping_ || schedule_.sessions_settled(job.host); });
  if (stopping_) return false;
  schedule_.session_retries(job.host);
  return others;
}

// The probe's files go where a probe run in its turn would have left them,
// in place of the earlier link's.
void MeasureAhead::move_in(std::shared_ptr<Job>& job) {
  if (!job) return;
  if (job->folder) {
    if (job->kind == ProbeKind::http) {
      for (const char* name : common::kFetcherResultFiles) common::delete_file(name);
    } else {
      for (const char* name : common::kFtpWorkFiles) common::delete_file(name);
    }
    job->folder->move_entries_here(kAheadConsoleFile);
  }
  job.reset();
}

// A reported job's folder stays while it is the last of its kind: its report
// may still read from it, and its files may be the ones to leave at the end.
void MeasureAhead::retire(const std::shared_ptr<Job>& job) {
  last_reported_[static_cast<int>(job->kind)] = job;
}

Measurement MeasureAhead::measured_in_turn(ProbeKind kind, std::string_view request_target) {
  move_in(last_reported_[static_cast<int>(kind)]);
  try {
    InTurnRunner runner(*this, kind, host_identity(request_target));
    return measure_in_turn(kind, request_target, runner);
  } catch (const std::bad_alloc&) {
    return unmeasured(MachineFault::no_memory);
  }
}

// The job's result once it is done; the pool may start it past a full budget.
Measurement MeasureAhead::wait_for(const std::shared_ptr<Job>& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (schedule_.await(*job)) {
    work_ready_.notify_all();
    wake_download_waiter();
  }
  awaited_job_ = job.get();
  wait_until_done(*job, lock);
  awaited_job_ = nullptr;
  return job->left_to_its_turn ? Measurement() : job->result;
}

// Past a full budget, room again lets the pool go on.
void MeasureAhead::make_room_ahead(bool room_again) {
  if (room_again) work_ready_.notify_all();
}

// On a terminal, a page held by a slow link shows how the measuring goes.
void MeasureAhead::wait_until_done(const Job& job, std::unique_lock<std::mutex>& lock) {
  auto done = [&job] { return job.done; };
  if (!platform::console_is_terminal()) return annotating_.wait(lock, done);
  while (!annotating_.wait_for(lock, kStatusInterval, done)) {
    lock.unlock();
    show_progress(progress_);
    lock.lock();
  }
}

Measurement MeasureAhead::measure(int64_t line_number, ProbeKind kind,
                                  std::string_view request_target) {
  read_ahead();
  std::shared_ptr<Job> job;
  bool room_again = false;
  bool threads_started;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job =
        schedule_.awaited(line_number, MeasureSchedule::key_of(kind, request_target), &room_again);
    threads_started = !threads_.empty();
  }
  make_room_ahead(room_again);
  if (!job || !threads_started) return measured_in_turn(kind, request_target);
  Measurement measurement = wait_for(job);
  if (job->left_to_its_turn) measurement = measured_again_in_turn(kind, request_target);
  bool last_line;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    last_line = schedule_.taken(job, &room_again);
  }
  make_room_ahead(room_again);
  if (last_line && !job->left_to_its_turn) retire(job);
  return measurement;
}

}  // namespace annotator
