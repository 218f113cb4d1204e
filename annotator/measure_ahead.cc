// measure_ahead -- links measured side by side, ahead of their turn.
#include "annotator/measure_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "annotator/aside_runner.h"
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
#include "platform/environment_setting.h"
#include "platform/probe_folder.h"
#include "platform/run_ending.h"

namespace annotator {

namespace {

constexpr int kDefaultAtOnce = 64;
constexpr int kMostAtOnce = 256;
// Link targets held ahead of the annotating pass: the whole page as a rule,
// and still bounded for a page of endless targets.
constexpr size_t kAheadBudget = 64 * 1024 * 1024;
constexpr size_t kPendingCost = 64;  // bytes a link line costs beside its target
// A longer line is measured in its turn: the reader ahead never holds a
// huge line as well as the annotating pass.
constexpr size_t kAheadLineLimit = 1024 * 1024;
// What the fetcher prints in quiet mode is a few lines; more is not replayed.
constexpr size_t kConsoleLimit = 1024 * 1024;

std::string key_of(ProbeKind kind, std::string_view request_target) {
  return (kind == ProbeKind::http ? "h " : "f ") + std::string(request_target);
}

}  // namespace

int probes_at_once() {
  uint64_t asked =
      platform::setting_from_environment("SIZETAGS_PARALLEL", kDefaultAtOnce, UINT64_MAX);
  return static_cast<int>(std::min<uint64_t>(asked, kMostAtOnce));
}

struct MeasureAhead::Job {
  ProbeKind kind;
  std::string request_target;
  std::string host;
  std::string key;
  // Its files are the ones a run one link after another leaves at the end,
  // so they stay until then; every other http job drops its folder once
  // measured.
  bool last_of_kind = false;
  size_t order = 0;      // in page order among the jobs
  bool done = false;     // under the mutex
  bool in_turn = false;  // no folder of its own could be made: measured in its turn
  Measurement result;
  std::shared_ptr<platform::ProbeFolder> folder;
  int references = 0;  // link lines read ahead that take this measurement
};

MeasureAhead::MeasureAhead(const RunValues& run, int most_at_once)
    : run_(run),
      pool_size_(pool_size_from_environment()),
      most_at_once_(most_at_once),
      most_per_host_(std::min(most_at_once, pool_size_.per_host)),
      fetcher_(common::program_location("pagefetch")),
      ahead_links_(run.placeholder) {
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
  for (std::thread& thread : threads_) thread.join();
  for (std::shared_ptr<Job>& last : last_reported_) move_in(last);
  if (ahead_open_) common::close_file(kAheadFile);
}

void MeasureAhead::read_ahead() {
  if (!ahead_open_) return;
  size_t jobs_before = jobs_made_;
  while (ahead_open_ && ahead_bytes_ < kAheadBudget) {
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
    std::string_view link_target;
    LineLink link = ahead_links_.take_line(ahead_buffer_, &link_target);
    if (ahead_buffer_.size() >= kAheadLineLimit) continue;
    if (link != LineLink::own && link != LineLink::carried) continue;
    std::optional<ProbeKind> kind = probe_kind_of(link_target);
    if (!kind) continue;
    std::string storage;
    add_link(ahead_line_, *kind, request_form(link_target, run_.page_encoding, &storage));
  }
  if (jobs_made_ == jobs_before) return;
  start_threads();
  work_ready_.notify_all();
}

void MeasureAhead::add_link(int64_t line_number, ProbeKind kind, std::string_view request_target) {
  std::string key = key_of(kind, request_target);
  std::shared_ptr<Job>& job = by_request_[key];
  ahead_bytes_ += kPendingCost;
  if (!job) {
    job = std::make_shared<Job>();
    job->kind = kind;
    job->request_target = std::string(request_target);
    job->host = host_identity(request_target);
    job->key = key;
    ahead_bytes_ += 2 * key.size();
    std::lock_guard<std::mutex> lock(mutex_);
    job->order = jobs_made_;
    hosts_[job->host].waiting.push_back(job);
    if (hosts_seen_.size() < kMostAtOnce) hosts_seen_.insert(job->host);
    if (kind == ProbeKind::http) ++unfinished_http_;
    ++jobs_made_;
    progress_.found();
  }
  ++job->references;
  pending_.push_back({line_number, job});
}

// Once the whole page is known: the job of the last link line of each kind.
// Until then (a page past the budget) every job keeps its files.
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
  int most = pool_size_.total_set ? most_at_once_ : pool_size_.most_with(hosts_seen_.size());
  size_t wanted = std::min<size_t>(static_cast<size_t>(most), jobs_made_);
  while (threads_.size() < wanted && !no_more_threads_) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      no_more_threads_ = true;
    }
  }
}

// The first job in page order whose host has room; waits for one. A look
// goes over the hosts, not the jobs, so a page of many links to few hosts
// costs little each time a probe ends.
std::shared_ptr<MeasureAhead::Job> MeasureAhead::next_job(std::unique_lock<std::mutex>& lock) {
  while (true) {
    if (stopping_) return nullptr;
    HostQueue* best = nullptr;
    for (auto& entry : hosts_) {
      HostQueue& host = entry.second;
      if (host.running >= most_per_host_ || host.waiting.empty()) continue;
      if (best == nullptr || host.waiting.front()->order < best->waiting.front()->order) {
        best = &host;
      }
    }
    if (best != nullptr) {
      std::shared_ptr<Job> job = best->waiting.front();
      best->waiting.pop_front();
      ++best->running;
      return job;
    }
    work_ready_.wait(lock);
  }
}

void MeasureAhead::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (std::shared_ptr<Job> job = next_job(lock)) {
    progress_.started(job->order, job->request_target, MeasureProgress::Clock::now());
    lock.unlock();
    measure_aside(*job);
    lock.lock();
    job->done = true;
    progress_.finished(job->order);
    auto host = hosts_.find(job->host);
    if (host != hosts_.end() && --host->second.running == 0 && host->second.waiting.empty()) {
      hosts_.erase(host);
    }
    if (job->kind == ProbeKind::http) --unfinished_http_;
    // No other thread is woken for the room this job leaves: this one takes
    // it next, and an idle thread woken for it would only find none and
    // wait again (a wake-up, and a fight for the lock, every link).
    job_done_.notify_all();
  }
}

// In a pool thread: the job measured in a folder of its own. It touches
// nothing of the annotating thread's but the shared state under the mutex.
void MeasureAhead::measure_aside(Job& job) {
  std::string err;
  std::shared_ptr<platform::ProbeFolder> folder = platform::ProbeFolder::make(&err);
  if (!folder) {
    job.in_turn = true;
    return;
  }
  AsideRunner runner(
      fetcher_, *folder, [this, &job] { take_download_turn(job); },
      [this] { give_download_turn(); });
  job.result = job.kind == ProbeKind::http ? measure_http(job.request_target, *folder, runner)
                                           : measure_ftp(job.request_target, *folder, runner);
  job.result.fetcher_console =
      platform::read_start_of_file(*folder, kAsideConsoleFile, kConsoleLimit);
  // What a job leaves matters only for the last link of its kind, and for
  // an FTP problem's report, which copies the dialogue; dropping the rest at
  // once keeps the disk as one link after another would need it.
  bool keeps_files = !job.result.transcript_file.empty();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    keeps_files = keeps_files || job.last_of_kind || !page_read_whole_;
  }
  if (!keeps_files) folder.reset();
  job.result.files = folder;
  job.folder = std::move(folder);
  if (runner.took_download_turn()) give_download_turn();
}

// One download run at a time; the last http link's waits for every other
// http link, so its files, which stay to the end, are never held beside
// another download's.
void MeasureAhead::take_download_turn(const Job& job) {
  std::unique_lock<std::mutex> lock(mutex_);
  job_done_.wait(lock, [&] {
    bool others_done = !job.last_of_kind || unfinished_http_ <= 1;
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
    job->folder->move_entries_here(kAsideConsoleFile);
  }
  job.reset();
}

// A reported job's folder stays while it is the last of its kind: its report
// may still read from it, and its files may be the ones to leave at the end.
void MeasureAhead::retire(const std::shared_ptr<Job>& job) {
  last_reported_[static_cast<int>(job->kind)] = job;
}

Measurement MeasureAhead::measure_in_turn(ProbeKind kind, std::string_view request_target) {
  move_in(last_reported_[static_cast<int>(kind)]);
  return measure_here(kind, request_target);
}

// On a terminal, a page held by a slow link shows how the measuring goes.
void MeasureAhead::wait_for(const Job& job, std::unique_lock<std::mutex>& lock) {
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
    ahead_bytes_ -= kPendingCost;
    if (--job->references > 0) continue;
    by_request_.erase(job->key);
    ahead_bytes_ -= 2 * job->key.size();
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
    return measure_in_turn(kind, request_target);
  }
  std::shared_ptr<Job> job = pending_.front().job;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wait_for(*job, lock);
  }
  pending_.pop_front();
  ahead_bytes_ -= kPendingCost;
  Measurement measurement = job->in_turn ? measure_in_turn(kind, request_target) : job->result;
  if (--job->references == 0) {
    by_request_.erase(job->key);
    ahead_bytes_ -= 2 * job->key.size();
    if (!job->in_turn) retire(job);
  }
  return measurement;
}

}  // namespace annotator
