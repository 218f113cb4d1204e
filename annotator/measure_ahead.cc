// measure_ahead -- links measured side by side, ahead of their turn.
#include "annotator/measure_ahead.h"

#include <vector>

#include "annotator/file_numbers.h"
#include "annotator/link_line.h"
#include "annotator/link_target.h"
#include "common/exchange_files.h"
#include "common/file_table.h"
#include "common/text.h"
#include "platform/environment_setting.h"
#include "platform/side_process.h"

namespace annotator {

namespace {

constexpr int kDefaultAtOnce = 12;
constexpr int kMostAtOnce = 64;
// As browsers limit themselves, so no server sees more from one page.
constexpr int kMostPerHost = 6;
// Link lines read ahead of the annotating pass: enough to keep every probe
// busy across hosts, few enough that memory stays small.
constexpr size_t kWindow = 64;
// A longer line is measured in its turn: the reader ahead never holds a
// huge line as well as the annotating pass.
constexpr size_t kAheadLineLimit = 1024 * 1024;
// What the fetcher prints in quiet mode is a few lines; more is not replayed.
constexpr size_t kConsoleLimit = 1024 * 1024;
const char* const kConsoleFile = "console.out";

std::string host_of(std::string_view request_target) {
  size_t start = request_target.find("://");
  start = start == std::string_view::npos ? 0 : start + 3;
  size_t end = request_target.find_first_of("/?#", start);
  return common::lower_cased(std::string(request_target.substr(start, end - start)));
}

std::string key_of(ProbeKind kind, std::string_view request_target) {
  return (kind == ProbeKind::http ? "h " : "f ") + std::string(request_target);
}

// In the probe's own process and folder: the measurement, with what the
// fetcher printed, as bytes for the parent.
std::string measured_aside(ProbeKind kind, const std::string& request_target) {
  Measurement measurement = measure_here(kind, request_target);
  int file = common::free_file_number();
  if (common::open_file(kConsoleFile, common::OpenMode::read_write, file)) {
    measurement.fetcher_console = common::binary_read(file, 1, kConsoleLimit);
    common::close_file(file);
  }
  return encoded(measurement);
}

}  // namespace

int probes_at_once() {
  return static_cast<int>(
      platform::setting_from_environment("SIZETAGS_PARALLEL", kDefaultAtOnce, kMostAtOnce));
}

struct MeasureAhead::Job {
  ProbeKind kind;
  std::string request_target;
  std::string host;
  std::string key;
  platform::SideProcess process;
  bool started = false;
  bool done = false;
  bool in_turn = false;  // no measurement came from aside: measured in its turn
  Measurement result;
  int references = 0;  // link lines in the window that take this measurement
};

MeasureAhead::MeasureAhead(const RunValues& run, int most_at_once)
    : run_(run),
      most_at_once_(most_at_once),
      most_per_host_(most_at_once < kMostPerHost ? most_at_once : kMostPerHost) {
  ahead_open_ = common::open_file("unix2dos.out", common::OpenMode::input, kAheadFile);
  read_ahead();
  start_jobs();
}

MeasureAhead::~MeasureAhead() {
  for (std::shared_ptr<Job>& last : last_reported_) move_in(last);
  for (Pending& pending : pending_) platform::remove_side_process(&pending.job->process);
  for (auto& entry : by_request_) platform::remove_side_process(&entry.second->process);
  if (ahead_open_) common::close_file(kAheadFile);
}

void MeasureAhead::read_ahead() {
  while (ahead_open_ && pending_.size() < kWindow) {
    if (common::at_end(kAheadFile)) {
      common::close_file(kAheadFile);
      ahead_open_ = false;
      return;
    }
    common::read_line(kAheadFile, &ahead_buffer_, kAheadLineLimit);
    ++ahead_line_;
    if (ahead_buffer_.size() >= kAheadLineLimit) continue;
    std::string_view link_target;
    if (!find_link_of_line(ahead_buffer_, run_, &link_target)) continue;
    std::optional<ProbeKind> kind = probe_kind_of(link_target);
    if (!kind) continue;
    std::string storage;
    add_link(ahead_line_, *kind, request_form(link_target, run_.page_encoding, &storage));
  }
}

void MeasureAhead::add_link(int64_t line_number, ProbeKind kind, std::string_view request_target) {
  std::string key = key_of(kind, request_target);
  std::shared_ptr<Job>& job = by_request_[key];
  if (!job) {
    job = std::make_shared<Job>();
    job->kind = kind;
    job->request_target = std::string(request_target);
    job->host = host_of(request_target);
    job->key = key;
  }
  ++job->references;
  pending_.push_back({line_number, job});
}

void MeasureAhead::start_jobs() {
  for (Pending& pending : pending_) {
    if (static_cast<int>(running_.size()) >= most_at_once_) return;
    Job& job = *pending.job;
    if (job.started || running_per_host_[job.host] >= most_per_host_) continue;
    start(job);
  }
}

void MeasureAhead::start(Job& job) {
  job.started = true;
  ProbeKind kind = job.kind;
  const std::string& request_target = job.request_target;
  std::string err;
  if (!platform::start_side_process(
          [kind, &request_target] { return measured_aside(kind, request_target); }, kConsoleFile,
          &job.process, &err)) {
    job.in_turn = true;
    job.done = true;
    return;
  }
  running_.push_back(&job);
  ++running_per_host_[job.host];
}

void MeasureAhead::take_finished() {
  std::vector<platform::SideProcess*> processes;
  for (Job* job : running_) processes.push_back(&job->process);
  platform::collect_side_results(processes, 100);
  for (auto it = running_.begin(); it != running_.end();) {
    Job& job = **it;
    if (!job.process.finished) {
      ++it;
      continue;
    }
    job.done = true;
    job.in_turn = !decoded(job.process.result, &job.result);
    job.process.result.clear();
    // Files a record names stay in the probe's folder until it is reported.
    if (!job.result.log_copy_file.empty()) {
      job.result.log_copy_file = job.process.folder + "/" + job.result.log_copy_file;
    }
    --running_per_host_[job.host];
    it = running_.erase(it);
  }
}

void MeasureAhead::wait_for(Job& job) {
  if (!job.started) start(job);
  while (!job.done) {
    take_finished();
    start_jobs();
  }
}

// The probe's files go where a probe run in its turn would have left them,
// in place of the earlier link's. Only the last link of each kind needs it,
// so the page's folder is left alone while the links are measured.
void MeasureAhead::move_in(std::shared_ptr<Job>& job) {
  if (!job) return;
  if (job->kind == ProbeKind::http) {
    for (const char* name : common::kFetcherResultFiles) common::delete_file(name);
  } else {
    for (const char* name : common::kFtpWorkFiles) common::delete_file(name);
  }
  platform::move_folder_entries_here(job->process.folder, kConsoleFile);
  platform::remove_side_process(&job->process);
  job.reset();
}

// A reported job's folder stays while it is the last of its kind: its report
// may still read from it, and its files may be the ones to leave at the end.
void MeasureAhead::retire(const std::shared_ptr<Job>& job) {
  std::shared_ptr<Job>& last = last_reported_[static_cast<int>(job->kind)];
  if (last && last != job) platform::remove_side_process(&last->process);
  last = job;
}

Measurement MeasureAhead::measure_in_turn(ProbeKind kind, std::string_view request_target) {
  move_in(last_reported_[static_cast<int>(kind)]);
  return measure_here(kind, request_target);
}

Measurement MeasureAhead::measure(int64_t line_number, ProbeKind kind,
                                  std::string_view request_target) {
  read_ahead();
  if (pending_.empty() || pending_.front().line_number != line_number) {
    return measure_in_turn(kind, request_target);
  }
  std::shared_ptr<Job> job = pending_.front().job;
  wait_for(*job);
  pending_.pop_front();
  Measurement measurement = job->in_turn ? measure_in_turn(kind, request_target) : job->result;
  if (--job->references == 0) {
    by_request_.erase(job->key);
    if (!job->in_turn) retire(job);
  }
  read_ahead();
  start_jobs();
  return measurement;
}

}  // namespace annotator
