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

// No more hosts are counted than could each need a thread.
constexpr size_t kMostHostsCounted = 256;
// Link targets and their results held ahead of the annotating pass: the
// whole page as a rule, and still bounded for a page of endless targets or
// answers that repeat a long Location.
constexpr size_t kAheadBudget = 16 * 1024 * 1024;
// The reader ahead stops at this share of it, so that on a page past the
// budget the pool still has room for results and runs as far ahead as on a
// page read whole, instead of in step with the annotating pass.
constexpr size_t kReadAheadBudget = kAheadBudget / 4 * 3;
// What a map entry costs beside its key.
constexpr size_t kEntryCost = 64;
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

std::string key_of(ProbeKind kind, std::string_view request_target) {
  return (kind == ProbeKind::http ? "h " : "f ") + std::string(request_target);
}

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

struct MeasureAhead::Job {
  ProbeKind kind;
  std::string request_target;
  std::string host;
  std::string key;
  // Its files are the ones a run one link after another leaves at the end,
  // so they stay until then; every other job's are removed once measured.
  bool last_of_kind = false;
  size_t order = 0;   // in page order among the jobs
  bool done = false;  // under the mutex
  // The machine, not the server, stopped the probe: measured again in its turn.
  bool again_in_turn = false;
  Measurement result;
  size_t cost = 0;  // in `held_bytes_`, the result's share included once done
  std::shared_ptr<platform::ProbeFolder> folder;
  int references = 0;    // link lines read ahead that take this measurement
  bool dropped = false;  // under the mutex: no line takes it any more
  // Under the mutex: measured, and its files not kept, as a later link of its
  // kind had been read by then. A line of the same target read after that
  // gets a job of its own, which may be the last link's and keep them.
  bool files_gone = false;
};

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
      most_per_ftp_host_(std::min(most_at_once, pool_size_.ftp_per_host)),
      fetcher_(common::program_location("pagefetch")),
      http_ahead_(page_folder_takes_fetcher_files()),
      ahead_links_(run.placeholder, run.base),
      allowed_threads_(most_at_once) {
  ahead_open_ = common::open_file("unix2dos.out", common::OpenMode::input, kAheadFile);
  read_ahead();
}

MeasureAhead::~MeasureAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    hosts_.clear();
  }
  work_ready_.notify_all();
  job_done_.notify_all();
  // A run that stops early does not wait for the fetches still under way.
  if (!pending_.empty()) platform::stop_run_early();
  for (platform::SmallThread& thread : threads_) thread.join();
  for (std::shared_ptr<Job>& last : last_reported_) move_in(last);
  if (ahead_open_) common::close_file(kAheadFile);
}

bool MeasureAhead::room_ahead() {
  std::lock_guard<std::mutex> lock(mutex_);
  return held_bytes_ < kReadAheadBudget;
}

void MeasureAhead::read_ahead() {
  if (!ahead_open_) return;
  size_t jobs_before = jobs_made_;
  while (ahead_open_ && room_ahead()) {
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
  if (jobs_made_ == jobs_before) return;
  start_threads();
  work_ready_.notify_all();
}

void MeasureAhead::add_link(int64_t line_number, ProbeKind kind, std::string_view request_target) {
  std::string key = key_of(kind, request_target);
  std::shared_ptr<Job>& job = by_request_[key];
  std::shared_ptr<platform::ProbeFolder> passed_files;  // removed once the lock is given back
  std::lock_guard<std::mutex> lock(mutex_);
  held_bytes_ += sizeof(Pending);
  if (!job || job->files_gone) {
    job = std::make_shared<Job>();
    job->kind = kind;
    job->request_target = std::string(request_target);
    job->host = host_identity(request_target);
    job->key = key;
    job->cost = sizeof(Job) + 2 * kEntryCost + 2 * key.size() + job->host.size();
    held_bytes_ += job->cost;
    job->order = jobs_made_;
    HostQueue& queue = hosts_[job->host];
    if (queue.most == 0) queue.most = most_at_once_to(job->host, kind);
    queue.waiting.push_back(job);
    if (hosts_seen_.size() < kMostHostsCounted) hosts_seen_.insert(job->host);
    if (kind == ProbeKind::http) ++unfinished_http_;
    ++jobs_made_;
    progress_.found();
  }
  ++job->references;
  pending_.push_back({line_number, job});
  std::shared_ptr<Job>& latest = latest_of_kind_[static_cast<int>(kind)];
  if (latest != job) {
    if (latest) passed_files = passed_by(*latest);
    latest = job;
  }
}

// Under the mutex, when a later link of the job's kind has been read: its
// files can no longer be the last link's, so a measured job gives them up
// (an FTP problem's report still reads its dialogue from them).
std::shared_ptr<platform::ProbeFolder> MeasureAhead::passed_by(Job& job) {
  if (!job.folder || job.last_of_kind || !job.result.transcript_file.empty()) return nullptr;
  job.result.files.reset();
  job.files_gone = true;
  return std::move(job.folder);
}

// Once the whole page is known: the job of the last link line of each kind.
// Until then (a page past the budget) the job of the last link line read of
// each kind keeps its files, as it may turn out the last.
void MeasureAhead::mark_last_links() {
  std::lock_guard<std::mutex> lock(mutex_);
  page_read_whole_ = true;
  bool marked[2] = {false, false};
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    int kind = static_cast<int>(it->job->kind);
    if (marked[kind]) continue;
    it->job->last_of_kind = true;
    marked[kind] = true;
  }
}

// Where the system gives fewer threads (a process limit), fewer measure;
// with none at all, every link is measured in its turn. Unless the total is
// set, the pool grows as the reader ahead meets more hosts.
void MeasureAhead::start_threads() {
  std::unique_lock<std::mutex> lock(mutex_);
  size_t most = static_cast<size_t>(allowed_threads_);
  if (!pool_size_.total_set) {
    most = std::min<size_t>(most, pool_size_.most_with(hosts_seen_.size()));
  }
  // More threads than the hosts let run would only wait, each holding a
  // task of the machine that a child may need.
  most = std::min<size_t>(most, static_cast<size_t>(most_per_host_) * hosts_seen_.size());
  size_t wanted = std::min<size_t>(most, jobs_made_);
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

// The first job in page order whose host has room; waits for one. A look
// goes over the hosts, not the jobs, so a page of many links to few hosts
// costs little each time a probe ends. With the budget full, only the jobs
// the annotating pass comes to next, as many as the pool has threads, may
// start: the pool stays busy, and what it holds beyond the budget is at
// most one result per thread.
std::shared_ptr<MeasureAhead::Job> MeasureAhead::next_job(std::unique_lock<std::mutex>& lock) {
  while (true) {
    // A thread past what the pool is allowed leaves it, an idle one too.
    if (stopping_ || live_threads_ > allowed_threads_) {
      --live_threads_;
      return nullptr;
    }
    HostQueue* best = nullptr;
    for (auto& entry : hosts_) {
      HostQueue& host = entry.second;
      if (host.running >= host.most || host.refused > 0 || host.waiting.empty()) continue;
      if (best == nullptr || host.waiting.front()->order < best->waiting.front()->order) {
        best = &host;
      }
    }
    bool within_budget = held_bytes_ < kAheadBudget;
    size_t window = awaited_order_ + static_cast<size_t>(live_threads_);
    if (best != nullptr && (within_budget || best->waiting.front()->order < window)) {
      std::shared_ptr<Job> job = best->waiting.front();
      best->waiting.pop_front();
      ++best->running;
      return job;
    }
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
    if (job->again_in_turn) shrink_pool(live_threads_ - 1);
  }
  // The room this thread leaves goes to an idle one; a last link waiting for
  // the others may now be the only one left to go on.
  work_ready_.notify_one();
  job_done_.notify_all();
}

// Under the mutex. No other thread is woken for the room the job leaves:
// this one takes it next, and an idle thread woken for it would only find
// none and wait again (a wake-up, and a fight for the lock, every link).
void MeasureAhead::finish_job(Job& job) {
  job.done = true;
  progress_.finished(job.order);
  if (job.dropped) {
    job.result = Measurement();  // no line takes it: it costs nothing held
  } else {
    job.cost += result_cost(job.result);
    held_bytes_ += result_cost(job.result);
  }
  auto host = hosts_.find(job.host);
  if (host != hosts_.end() && --host->second.running == 0 && host->second.waiting.empty()) {
    hosts_.erase(host);
  }
  if (job.kind == ProbeKind::http) --unfinished_http_;
  job_done_.notify_all();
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
  if (shrunk) {
    job_done_.wait_until(lock, deadline, [&] { return live_threads_ <= allowed_threads_; });
  } else {
    job_done_.wait_until(lock, deadline);
  }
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
        job.again_in_turn = true;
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
    job.again_in_turn = true;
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
    job.again_in_turn = true;
    return;
  }
  // An ftp link starts no pagefetch: the thread's console file is then the
  // previous link's, and this link printed nothing.
  if (runner.printed_on_console()) {
    job.result.fetcher_console =
        platform::read_start_of_file(*folder, kAheadConsoleFile, kConsoleLimit);
  }
  // What a job leaves matters only for the last link of its kind, and for
  // an FTP problem's report, which copies the dialogue; dropping the rest at
  // once keeps the disk as one link after another would need it.
  bool keeps_files = !job.result.transcript_file.empty();
  std::lock_guard<std::mutex> lock(mutex_);
  bool may_be_last = !page_read_whole_ && latest_of_kind_[static_cast<int>(job.kind)].get() == &job;
  if (!keeps_files && !job.last_of_kind && !may_be_last) {
    job.files_gone = true;
    return;
  }
  job.result.files = folder;
  job.folder = std::move(folder);
}

// One download run at a time; the last http link's waits for every other
// http link, so its files, which stay to the end, are never held beside
// another download's; unless no other thread is left to measure them, or
// the annotating pass waits for it. `job` is null for a link measured in
// its turn.
void MeasureAhead::take_download_turn(const Job* job) {
  std::unique_lock<std::mutex> lock(mutex_);
  job_done_.wait(lock, [&] {
    bool others_done = job == nullptr || !job->last_of_kind || unfinished_http_ <= 1 ||
                       live_threads_ <= 1 || job->order <= awaited_order_;
    return stopping_ || (!download_running_ && others_done);
  });
  download_running_ = true;
}

void MeasureAhead::give_download_turn() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    download_running_ = false;
  }
  job_done_.notify_all();
}

// Under the mutex: what one host gets at once.
int MeasureAhead::most_at_once_to(const std::string& host, ProbeKind kind) const {
  auto limited = limited_hosts_.find(host);
  if (limited != limited_hosts_.end()) return limited->second;
  return kind == ProbeKind::ftp ? most_per_ftp_host_ : most_per_host_;
}

// A server that limits its visitors gets half as many links at once, never
// fewer than one, for the rest of the run; those under way go on.
void MeasureAhead::fewer_at_once(const std::string& host, ProbeKind kind) {
  std::lock_guard<std::mutex> lock(mutex_);
  int most = std::max(1, most_at_once_to(host, kind) / 2);
  if (limited_hosts_.size() < kMostHostsCounted || limited_hosts_.count(host) != 0) {
    limited_hosts_[host] = most;
  }
  auto queue = hosts_.find(host);
  if (queue != hosts_.end()) queue->second.most = std::min(queue->second.most, most);
}

// In a pool thread whose server refused a session for now: the job waits
// until the run's other sessions to that server have ended or wait as well,
// and then tries again, one refused job at a time. False when none was
// under way but refused ones, so the wait gave the server no room.
bool MeasureAhead::wait_for_host_sessions(const Job& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto found = hosts_.find(job.host);
  if (stopping_ || found == hosts_.end()) return false;
  HostQueue& queue = found->second;  // this job runs: the queue stays till it ends
  bool others = queue.running - queue.refused > 1;
  ++queue.refused;
  job_done_.wait(lock, [&] { return stopping_ || queue.running == queue.refused; });
  if (stopping_) return false;
  --queue.refused;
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
  if (job->order > awaited_order_) {
    awaited_order_ = job->order;
    work_ready_.notify_all();
    job_done_.notify_all();
  }
  wait_until_done(*job, lock);
  held_bytes_ -= sizeof(Pending);
  return job->again_in_turn ? Measurement() : job->result;
}

// A target measured anew (see Job::files_gone) has a newer job under its key.
void MeasureAhead::forget(const std::shared_ptr<Job>& job) {
  auto found = by_request_.find(job->key);
  if (found != by_request_.end() && found->second == job) by_request_.erase(found);
}

// A job no line takes any more frees its share of the budget.
void MeasureAhead::release(Job& job) {
  bool room_again;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    room_again = held_bytes_ >= kAheadBudget && held_bytes_ - job.cost < kAheadBudget;
    held_bytes_ -= job.cost;
  }
  if (room_again) work_ready_.notify_all();
}

// On a terminal, a page held by a slow link shows how the measuring goes.
void MeasureAhead::wait_until_done(const Job& job, std::unique_lock<std::mutex>& lock) {
  auto done = [&job] { return job.done; };
  if (!platform::console_is_terminal()) return job_done_.wait(lock, done);
  while (!job_done_.wait_for(lock, kStatusInterval, done)) {
    lock.unlock();
    show_progress(progress_);
    lock.lock();
  }
}

// A link the reader ahead found on a line that the annotating pass did not
// take as a link line, or took for another link (a clipped line read
// otherwise), is not waited for.
void MeasureAhead::drop_passed(int64_t line_number) {
  while (!pending_.empty() && pending_.front().line_number < line_number) {
    std::shared_ptr<Job> job = pending_.front().job;
    pending_.pop_front();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      held_bytes_ -= sizeof(Pending);
      if (--job->references == 0) job->dropped = true;
    }
    if (!job->dropped) continue;
    forget(job);
    release(*job);
  }
}

Measurement MeasureAhead::measure(int64_t line_number, ProbeKind kind,
                                  std::string_view request_target) {
  read_ahead();
  drop_passed(line_number);
  // The reader ahead may have taken another link for this line.
  if (!pending_.empty() && pending_.front().line_number == line_number &&
      pending_.front().job->key != key_of(kind, request_target)) {
    drop_passed(line_number + 1);
  }
  if (pending_.empty() || pending_.front().line_number != line_number || threads_.empty()) {
    return measured_in_turn(kind, request_target);
  }
  std::shared_ptr<Job> job = pending_.front().job;
  Measurement measurement = wait_for(job);
  pending_.pop_front();
  if (job->again_in_turn) measurement = measured_again_in_turn(kind, request_target);
  if (--job->references == 0) {
    forget(job);
    release(*job);
    if (!job->again_in_turn) retire(job);
  }
  return measurement;
}

}  // namespace annotator
