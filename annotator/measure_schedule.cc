// measure_schedule -- which link measured ahead may start next, and what a finished one frees.
#include "annotator/measure_schedule.h"

#include <algorithm>

namespace annotator {

namespace {

// No more hosts are counted than could each need a thread.
constexpr size_t kMostHostsCounted = 256;
// What a map entry costs beside its key.
constexpr size_t kEntryCost = 64;

}  // namespace

std::string MeasureSchedule::key_of(ProbeKind kind, std::string_view request_target) {
  return (kind == ProbeKind::http ? "h " : "f ") + std::string(request_target);
}

std::shared_ptr<MeasureSchedule::Job> MeasureSchedule::new_job(ProbeKind kind,
                                                               std::string_view request_target,
                                                               const std::string& host,
                                                               const std::string& key) {
  auto job = std::make_shared<Job>();
  job->kind = kind;
  job->request_target = std::string(request_target);
  job->host = host;
  job->key = key;
  job->cost = sizeof(Job) + 2 * kEntryCost + 2 * key.size() + job->host.size();
  held_bytes_ += job->cost;
  job->order = jobs_made_++;
  HostQueue& queue = hosts_[job->host];
  if (queue.most == 0) queue.most = most_at_once_to(job->host, kind);
  queue.waiting.push_back(job);
  if (hosts_seen_.size() < kMostHostsCounted) hosts_seen_.insert(job->host);
  if (kind == ProbeKind::http) ++unfinished_http_;
  return job;
}

std::shared_ptr<MeasureSchedule::Job> MeasureSchedule::add_link(int64_t line_number, ProbeKind kind,
                                                                std::string_view request_target,
                                                                const std::string& host) {
  std::string key = key_of(kind, request_target);
  std::shared_ptr<Job>& job = by_request_[key];
  held_bytes_ += sizeof(Pending);
  if (!job || job->files_gone) job = new_job(kind, request_target, host, key);
  ++job->references;
  pending_.push_back({line_number, job});
  std::shared_ptr<Job>& latest = latest_of_kind_[static_cast<int>(kind)];
  if (latest == job) return nullptr;
  std::shared_ptr<Job> passed = latest && passed_by(*latest) ? latest : nullptr;
  latest = job;
  return passed;
}

// When a later link of the job's kind has been read: its files can no
// longer be the last link's, so a measured job gives them up (an FTP
// problem's report still reads its dialogue from them).
bool MeasureSchedule::passed_by(Job& job) {
  if (!job.holds_files || job.last_of_kind || !job.result.transcript_file.empty()) return false;
  job.holds_files = false;
  job.files_gone = true;
  return true;
}

// Until the whole page is known (a page past the budget) the job of the
// last link line read of each kind keeps its files, as it may turn out the last.
void MeasureSchedule::page_read_whole() {
  page_read_whole_ = true;
  bool marked[2] = {false, false};
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    int kind = static_cast<int>(it->job->kind);
    if (marked[kind]) continue;
    it->job->last_of_kind = true;
    marked[kind] = true;
  }
}

// A look goes over the hosts, not the jobs, so a page of many links to few
// hosts costs little each time a probe ends. With the budget full, only the
// jobs the annotating pass comes to next, as many as the pool has threads,
// may start: the pool stays busy, and what it holds beyond the budget is at
// most one result per thread.
std::shared_ptr<MeasureSchedule::Job> MeasureSchedule::next_job(int threads) {
  HostQueue* best = nullptr;
  for (auto& entry : hosts_) {
    HostQueue& host = entry.second;
    if (host.running >= host.most || host.refused > 0 || host.waiting.empty()) continue;
    if (best == nullptr || host.waiting.front()->order < best->waiting.front()->order) {
      best = &host;
    }
  }
  if (best == nullptr) return nullptr;
  bool within_budget = held_bytes_ < limits_.budget;
  size_t window = awaited_order_ + static_cast<size_t>(threads);
  if (!within_budget && best->waiting.front()->order >= window) return nullptr;
  std::shared_ptr<Job> job = best->waiting.front();
  best->waiting.pop_front();
  ++best->running;
  return job;
}

MeasureSchedule::Freed MeasureSchedule::finished(Job& job, size_t result_cost) {
  Freed freed;
  job.done = true;
  if (job.dropped) {
    job.result = Measurement();  // no line takes it: it costs nothing held
  } else {
    job.cost += result_cost;
    held_bytes_ += result_cost;
  }
  auto host = hosts_.find(job.host);
  if (host != hosts_.end()) {
    --host->second.running;
    freed.host_sessions = host->second.refused > 0;
    if (host->second.running == 0 && host->second.waiting.empty()) hosts_.erase(host);
  }
  if (job.kind == ProbeKind::http) freed.download_turn = --unfinished_http_ <= 1;
  return freed;
}

// What a job leaves matters only for the last link of its kind, and for an
// FTP problem's report, which copies the dialogue; dropping the rest at once
// keeps the disk as one link after another would need it.
bool MeasureSchedule::keeps_files(Job& job) {
  bool may_be_last = !page_read_whole_ && latest_of_kind_[static_cast<int>(job.kind)].get() == &job;
  if (job.result.transcript_file.empty() && !job.last_of_kind && !may_be_last) {
    job.files_gone = true;
    return false;
  }
  job.holds_files = true;
  return true;
}

int MeasureSchedule::most_at_once_to(const std::string& host, ProbeKind kind) const {
  auto limited = limited_hosts_.find(host);
  if (limited != limited_hosts_.end()) return limited->second;
  return kind == ProbeKind::ftp ? limits_.per_ftp_host : limits_.per_host;
}

// Never fewer than one, for the rest of the run; those under way go on.
void MeasureSchedule::fewer_at_once(const std::string& host, ProbeKind kind) {
  int most = std::max(1, most_at_once_to(host, kind) / 2);
  if (limited_hosts_.size() < kMostHostsCounted || limited_hosts_.count(host) != 0) {
    limited_hosts_[host] = most;
  }
  auto queue = hosts_.find(host);
  if (queue != hosts_.end()) queue->second.most = std::min(queue->second.most, most);
}

bool MeasureSchedule::session_refused(const std::string& host, bool* others) {
  auto found = hosts_.find(host);
  if (found == hosts_.end()) return false;
  HostQueue& queue = found->second;  // a job of it runs: the queue stays till it ends
  *others = queue.running - queue.refused > 1;
  ++queue.refused;
  return true;
}

bool MeasureSchedule::sessions_settled(const std::string& host) const {
  auto found = hosts_.find(host);
  return found == hosts_.end() || found->second.running == found->second.refused;
}

void MeasureSchedule::session_retries(const std::string& host) {
  auto found = hosts_.find(host);
  if (found != hosts_.end()) --found->second.refused;
}

bool MeasureSchedule::download_turn_free(const Job* job, int threads) const {
  bool others_done = job == nullptr || !job->last_of_kind || unfinished_http_ <= 1 ||
                     threads <= 1 || job->order <= awaited_order_;
  return !download_running_ && others_done;
}

// A link the reader ahead found on a line that the annotating pass did not
// take as a link line, or took for another link (a clipped line read
// otherwise), is not waited for.
void MeasureSchedule::drop_passed(int64_t line_number, bool* room_again) {
  while (!pending_.empty() && pending_.front().line_number < line_number) {
    std::shared_ptr<Job> job = pending_.front().job;
    pending_.pop_front();
    held_bytes_ -= sizeof(Pending);
    if (--job->references != 0) continue;
    job->dropped = true;
    forget(job);
    if (release(*job)) *room_again = true;
  }
}

std::shared_ptr<MeasureSchedule::Job> MeasureSchedule::awaited(int64_t line_number,
                                                               const std::string& key,
                                                               bool* room_again) {
  *room_again = false;
  drop_passed(line_number, room_again);
  // The reader ahead may have taken another link for this line.
  if (!pending_.empty() && pending_.front().line_number == line_number &&
      pending_.front().job->key != key) {
    drop_passed(line_number + 1, room_again);
  }
  if (pending_.empty() || pending_.front().line_number != line_number) return nullptr;
  return pending_.front().job;
}

bool MeasureSchedule::await(const Job& job) {
  if (job.order <= awaited_order_) return false;
  awaited_order_ = job.order;
  return true;
}

bool MeasureSchedule::taken(const std::shared_ptr<Job>& job, bool* room_again) {
  pending_.pop_front();
  held_bytes_ -= sizeof(Pending);
  if (--job->references != 0) return false;
  forget(job);
  *room_again = release(*job);
  return true;
}

// A target measured anew (see Job::files_gone) has a newer job under its key.
void MeasureSchedule::forget(const std::shared_ptr<Job>& job) {
  auto found = by_request_.find(job->key);
  if (found != by_request_.end() && found->second == job) by_request_.erase(found);
}

// A job no line takes any more frees its share of the budget: true when
// that makes room past a full one.
bool MeasureSchedule::release(const Job& job) {
  bool room_again = held_bytes_ >= limits_.budget && held_bytes_ - job.cost < limits_.budget;
  held_bytes_ -= job.cost;
  return room_again;
}

}  // namespace annotator
