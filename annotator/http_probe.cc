// http_probe -- the size of an http or https download, through pagefetch.
//
// A HEAD request first; when its header gives no length, or a 404 or a
// length of 0 that a GET may well contradict, a full GET, whose
// answer gives the size instead (its length when a 2xx answer states one,
// else the body bytes received, never the header's), marked in the log: "*"
// when the HEAD header said 200 OK, "#" otherwise. A failure status is never
// taken for a size. A redirection to an ftp:// target, which pagefetch does
// not follow, is measured by the FTP probe. A busy server that names a short
// wait is asked again once per run after it, one that names none after a
// growing back-off, as far as the run's waits allow. An HTML page's HEAD
// answer is checked by a GET, which follows a download page's refresh to
// the file. An answer whose length is none of the file's (a 204, a cut
// chunk stream, a 206 without a total) and a fetch without an answer say
// why.
#include "annotator/http_probe.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "annotator/fetch_argument.h"
#include "annotator/ftp_probe.h"
#include "annotator/http_response.h"
#include "common/exchange_files.h"
#include "common/file_lines.h"
#include "common/refresh_target.h"
#include "common/stated_size.h"
#include "common/text.h"
#include "common/text_search.h"
#include "platform/process.h"

namespace annotator {

namespace {

// A notice quotes its Location line; an outside line may be any length.
constexpr size_t kNoticeLineLimit = 64 * 1024;
using common::kFailureFileName;
using common::kFirstResponseFileName;
using common::kRedirectionFileName;
using common::kResponseFileName;
using common::kRetryFileName;

struct Probe {
  Probe(std::string_view target, platform::Folder& files, ProbeRunner& fetcher_runner)
      : request_target(target), folder(files), runner(fetcher_runner) {}

  std::string_view request_target;
  platform::Folder& folder;
  ProbeRunner& runner;
  std::string argument;  // the request target as pagefetch gets it, once built
  double size = -1;
  Verdict verdict = Verdict::unknown;
  int status = 0;  // status code of the response last measured; 0 when unknown
  SizeProblem problem = SizeProblem::none;  // why the answer last measured gave no size
  bool html = false;                        // the header run's answer is an HTML page
  // Why the last run got no answer, as pagefetch told it.
  NetworkFailure network_failure = NetworkFailure::none;
  std::string failure_reason;
};

// A result file opened for reading; one that is missing is made empty
// first, as the length test always left it.
std::unique_ptr<platform::FolderReader> result_file(platform::Folder& folder, const char* name) {
  std::unique_ptr<platform::FolderReader> file = folder.open_for_reading(name);
  if (!file && platform::write_whole_file(folder, name, "")) file = folder.open_for_reading(name);
  return file;
}

Measurement failed(Outcome outcome, int status = 0) {
  Measurement measurement;
  measurement.outcome = outcome;
  measurement.status = status;
  return measurement;
}

// pagefetch did not end by itself with its files written: this says
// nothing about the link.
Measurement unmeasured(MachineFault fault) {
  Measurement measurement = failed(Outcome::unmeasured);
  measurement.fault = fault;
  return measurement;
}

// A failure that ends the probe after an answer: the first response of a
// redirected fetch is not kept for it.
Measurement answered_failure(Probe& probe, Outcome outcome) {
  probe.folder.remove(kFirstResponseFileName);
  return failed(outcome, probe.status);
}

// Only interim answers came, and no answer to the request.
bool is_interim_status(int status) {
  return status >= 100 && status <= 199;
}

bool is_failure_status(int status) {
  return status >= 400 && status <= 599;
}
bool is_redirection_status(int status) {
  return status >= 300 && status <= 399;
}

// The argument for pagefetch, built only when it can fit: escaping never
// shortens a target, so a target too long as it is costs no copy.
bool build_argument(Probe& probe) {
  constexpr size_t kMarkerLength = 3;  // "==="
  if (probe.request_target.size() + kMarkerLength > platform::kLongestArgument) return false;
  probe.argument = fetch_argument(probe.request_target);
  return probe.argument.size() <= platform::kLongestArgument;
}

// Nothing when pagefetch can be started for this link; else the record that
// says why not.
std::optional<Measurement> unstartable(Probe& probe) {
  if (!probe.runner.fetcher_available()) {
    Measurement missing = failed(Outcome::no_answer);
    missing.fetcher_missing = true;
    return missing;
  }
  if (!build_argument(probe)) {
    Measurement too_long = failed(Outcome::no_answer);
    too_long.target_too_long = true;
    return too_long;
  }
  return std::nullopt;
}

// The ftp:// target a redirection's stored answer names in its header, or
// nothing: download mirrors send a page's http link on to an FTP server,
// which pagefetch does not follow.
std::string ftp_location(platform::Folder& folder) {
  std::unique_ptr<platform::FolderReader> response = folder.open_for_reading(kResponseFileName);
  if (!response) return "";
  response = final_answer(std::move(response));
  common::FileLines lines(*response);
  std::string line, location;
  lines.read_line(&line, kNoticeLineLimit);  // the status line
  while (!lines.at_end()) {
    lines.read_line(&line, kNoticeLineLimit);
    if (line.empty()) break;
    if (!common::starts_with_ignoring_case(line, "location:")) continue;
    size_t start = line.find_first_not_of(" \t", 9);
    size_t end = line.find_last_not_of(" \t");
    location = start == std::string::npos ? "" : line.substr(start, end + 1 - start);
  }
  if (common::lower_cased(location.substr(0, 6)) != "ftp://") return "";
  return location.substr(0, location.find('#'));
}

bool sends_elsewhere(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A redirection to ftp:// is measured by the FTP probe, as if the page had
// linked there; the log notes where the size came from.
std::optional<Measurement> measure_ftp_redirection(Probe& probe) {
  if (!sends_elsewhere(probe.status)) return std::nullopt;
  std::string location = ftp_location(probe.folder);
  if (location.empty()) return std::nullopt;
  Measurement measurement = measure_ftp(location, probe.folder, probe.runner);
  measurement.redirections.push_back(" " + location);
  return measurement;
}

// The wait a busy server asked for, as pagefetch passed it on: the
// milliseconds (none when the server named no wait), then the server, a
// line each.
struct RetryRequest {
  std::optional<uint64_t> delay_ms;
  std::string host;
};

std::optional<RetryRequest> retry_request(platform::Folder& folder) {
  constexpr size_t kLongestRequest = 4096;
  std::string text = platform::read_start_of_file(folder, kRetryFileName, kLongestRequest);
  size_t end = text.find("\r\n");
  size_t host_end = end == std::string::npos ? end : text.find("\r\n", end + 2);
  if (host_end == std::string::npos) return std::nullopt;
  RetryRequest request{std::nullopt, text.substr(end + 2, host_end - end - 2)};
  if (end == 0) return request;
  std::optional<double> delay = common::stated_size(std::string_view(text).substr(0, end));
  if (!delay) return std::nullopt;
  request.delay_ms = static_cast<uint64_t>(*delay);
  return request;
}

NetworkFailure network_failure_of(const std::string& kind) {
  if (kind == "host") return NetworkFailure::unknown_host;
  if (kind == "connect") return NetworkFailure::no_connection;
  if (kind == "secure") return NetworkFailure::secure;
  if (kind == "time") return NetworkFailure::time_limit;
  return NetworkFailure::other;
}

// What pagefetch told of a run that got no answer: its kind, then its
// reason, a line each; the file goes once read.
void take_failure(Probe& probe) {
  constexpr size_t kLongestFailure = 4096;
  std::string text = platform::read_start_of_file(probe.folder, kFailureFileName, kLongestFailure);
  probe.folder.remove(kFailureFileName);
  probe.network_failure = NetworkFailure::none;
  probe.failure_reason.clear();
  size_t end = text.find("\r\n");
  if (end == std::string::npos) return;
  size_t reason_end = text.find("\r\n", end + 2);
  probe.network_failure = network_failure_of(text.substr(0, end));
  if (reason_end != std::string::npos)
    probe.failure_reason = text.substr(end + 2, reason_end - end - 2);
}

// A server that limits its visitors without naming a wait is asked again
// after this, then after twice as long each time, as the run's waits allow.
constexpr uint64_t kFirstBackOffMs = 1000;

// One pagefetch run, its files taken as they are told.
MachineFault run_fetcher_once(Probe& probe, FetchRun run,
                              const std::vector<std::string>& arguments) {
  probe.folder.remove(kFailureFileName);
  MachineFault fault = probe.runner.run_fetcher(probe.folder, run, arguments);
  if (fault == MachineFault::none) take_failure(probe);
  return fault;
}

// One pagefetch run; when its server asked to be asked again after a wait
// that the run still grants that host, the run again after it: once for a
// wait the server named, with a growing back-off for one it did not. A
// fault when this machine left a run's answer untold.
MachineFault run_fetcher(Probe& probe, FetchRun run) {
  std::vector<std::string> arguments = run == FetchRun::header
                                           ? std::vector<std::string>{"-head", probe.argument}
                                           : std::vector<std::string>{probe.argument};
  probe.folder.remove(kRetryFileName);
  MachineFault fault = run_fetcher_once(probe, run, arguments);
  if (fault != MachineFault::none) return fault;
  uint64_t back_off_ms = kFirstBackOffMs;
  bool named_wait_made = false;
  while (std::optional<RetryRequest> retry = retry_request(probe.folder)) {
    probe.folder.remove(kRetryFileName);
    uint64_t delay_ms = back_off_ms;
    if (retry->delay_ms) {
      if (named_wait_made) break;
      named_wait_made = true;
      delay_ms = *retry->delay_ms;
    } else {
      probe.runner.server_limits_visitors();
      back_off_ms *= 2;
    }
    if (!probe.runner.wait_to_retry(retry->host, delay_ms)) break;
    probe.folder.remove(kResponseFileName);
    fault = run_fetcher_once(probe, run, arguments);
    if (fault != MachineFault::none) return fault;
  }
  probe.folder.remove(kRetryFileName);
  return fault;
}

// Where the last completed run's redirections led it; empty when nowhere.
std::string redirection_target(platform::Folder& folder) {
  constexpr size_t kLongestTarget = 128 * 1024;
  return platform::read_start_of_file(folder, kRedirectionFileName, kLongestTarget);
}

// An answer reached through redirections (so a first response was kept)
// that still refreshes elsewhere: pagefetch stopped at its limit of
// redirections, short of the file.
bool refresh_left_unfollowed(Probe& probe, platform::FolderReader& answer) {
  std::unique_ptr<platform::FolderReader> first =
      probe.folder.open_for_reading(kFirstResponseFileName);
  return first && first->length() > 0 &&
         !common::refresh_target_of_response(answer.read_at(0, common::kRefreshResponseStart))
              .empty();
}

Measurement endless_refresh(Probe& probe) {
  Measurement endless = answered_failure(probe, Outcome::no_usable_size);
  endless.size_problem = SizeProblem::endless_refresh;
  return endless;
}

// The header run; a record when it ended the probe.
std::optional<Measurement> run_header_request(Probe& probe) {
  probe.folder.remove(kFirstResponseFileName);
  probe.folder.remove(kResponseFileName);
  if (std::optional<Measurement> refused = unstartable(probe)) return refused;
  MachineFault fault = run_fetcher(probe, FetchRun::header);
  if (fault != MachineFault::none) return unmeasured(fault);
  std::unique_ptr<platform::FolderReader> response = result_file(probe.folder, kResponseFileName);
  if (!response || response->length() == 0) return failed(Outcome::no_answer);
  response = final_answer(std::move(response));
  probe.status = stored_status_code(*response);
  if (is_interim_status(probe.status)) return failed(Outcome::no_answer);
  HeaderFacts facts = read_header_facts(*response, probe.size);
  probe.size = facts.size;
  probe.verdict = facts.verdict;
  probe.problem = facts.problem;
  probe.html = facts.html;
  if (refresh_left_unfollowed(probe, *response)) return endless_refresh(probe);
  if (is_redirection_status(probe.status)) {
    if (std::optional<Measurement> ftp = measure_ftp_redirection(probe)) return ftp;
    return answered_failure(probe, Outcome::failure_status);
  }
  // Servers that refuse HEAD still serve GET; the error page's length is no size.
  bool not_found = probe.status == 404 && probe.verdict == Verdict::not_found;
  if (is_failure_status(probe.status) && !not_found) probe.size = -1;
  return std::nullopt;
}

// The download run, for a header without a usable length; a record when it
// ended the probe. pagefetch leaves no response file when it got no answer,
// and removes it when it could not store the answer (a full disk): a failed
// fetch, never a size.
std::optional<Measurement> run_download_request(Probe& probe) {
  // The header run's answer must not pass for this one's when the download
  // fails before an answer comes.
  probe.folder.remove(kResponseFileName);
  MachineFault fault = run_fetcher(probe, FetchRun::download);
  if (fault != MachineFault::none) return unmeasured(fault);
  std::unique_ptr<platform::FolderReader> response =
      probe.folder.open_for_reading(kResponseFileName);
  if (!response) return failed(Outcome::no_answer);
  // An empty answer is none, as the header run's length test has it; after
  // a header that said the file is there, it is no size of that file.
  if (response->length() == 0) {
    if (probe.status != 200) return failed(Outcome::no_answer);
    Measurement empty = answered_failure(probe, Outcome::no_usable_size);
    empty.size_problem = SizeProblem::empty_download;
    return empty;
  }
  response = final_answer(std::move(response));
  probe.status = stored_status_code(*response);
  if (is_interim_status(probe.status)) return failed(Outcome::no_answer);
  probe.size = downloaded_size(*response, &probe.problem);
  probe.verdict = probe.verdict == Verdict::ok ? Verdict::downloaded_after_ok
                                               : Verdict::downloaded_after_not_ok;
  if (probe.status >= 300) return answered_failure(probe, Outcome::failure_status);
  if (refresh_left_unfollowed(probe, *response)) return endless_refresh(probe);
  return std::nullopt;
}

// Some servers route HEAD apart from GET and answer it with a 404, or a
// length of 0, for a file that GET serves.
bool head_answer_doubtful(const Probe& probe) {
  return probe.verdict == Verdict::not_found || probe.size == 0;
}

// The download run for a doubtful HEAD answer: its size when it gives one
// that differs, else the HEAD answer stands as it was. A record when no
// download could be started, as the answer is then still open, and when
// the download failed: a length of 0 that could not be checked is no size.
std::optional<Measurement> confirm_with_download(Probe& probe) {
  double head_size = probe.size;
  Verdict head_verdict = probe.verdict;
  int head_status = probe.status;
  std::optional<Measurement> ended = run_download_request(probe);
  if (ended && (ended->outcome == Outcome::unmeasured || head_verdict != Verdict::not_found)) {
    return ended;
  }
  bool differs = !ended && probe.status >= 200 && probe.status <= 299 && probe.size > 0;
  if (differs) return std::nullopt;
  probe.size = head_size;
  probe.verdict = head_verdict;
  probe.status = head_status;
  probe.problem = SizeProblem::none;
  return std::nullopt;
}

// A download page answers HEAD as the page it is; only its HTML says that
// it refreshes to the file. The download run reads it and follows such a
// refresh as a redirection, and then measures the file; a page that does
// not refresh keeps its header run's answer, as any page does.
std::optional<Measurement> check_for_refresh(Probe& probe) {
  Probe head = probe;
  std::string head_target = redirection_target(probe.folder);
  std::optional<Measurement> ended = run_download_request(probe);
  if (ended && ended->outcome == Outcome::unmeasured) return ended;
  bool refreshed = redirection_target(probe.folder) != head_target ||
                   (ended && ended->size_problem == SizeProblem::endless_refresh);
  if (refreshed) return ended;
  probe.size = head.size;
  probe.verdict = head.verdict;
  probe.status = head.status;
  probe.problem = head.problem;
  return std::nullopt;
}

// What follows "location:" on every such line of the first response of a
// redirected fetch; for a page that refreshed, where it refreshed to.
std::vector<std::string> redirections(platform::Folder& folder) {
  std::vector<std::string> locations;
  std::unique_ptr<platform::FolderReader> original =
      folder.open_for_reading(kFirstResponseFileName);
  if (!original || original->length() == 0) return locations;
  common::FileLines lines(*original);
  std::string line;
  while (!lines.at_end()) {
    lines.read_line(&line, kNoticeLineLimit);
    if (common::starts_with_ignoring_case(line, "location:")) {
      locations.push_back(common::part(line, 10));
    }
  }
  if (locations.empty()) {
    std::string refreshed =
        common::refresh_target_of_response(original->read_at(0, common::kRefreshResponseStart));
    if (!refreshed.empty()) locations.push_back(" " + refreshed);
  }
  return locations;
}

SizeSource source_of(Verdict verdict) {
  if (verdict == Verdict::downloaded_after_ok) return SizeSource::download_after_ok;
  if (verdict == Verdict::downloaded_after_not_ok) return SizeSource::download_after_other;
  return SizeSource::header;
}

Measurement sized(const Probe& probe) {
  Measurement measurement;
  measurement.outcome = Outcome::sized;
  measurement.size = probe.size;
  measurement.status = probe.status;
  measurement.source = source_of(probe.verdict);
  measurement.redirections = redirections(probe.folder);
  measurement.leaves_first_response = true;
  return measurement;
}

// The measurement of `probe` from its runs.
Measurement measured(Probe& probe) {
  if (std::optional<Measurement> ended = run_header_request(probe)) return std::move(*ended);
  if (probe.size < 0 && probe.verdict != Verdict::not_found) {
    if (std::optional<Measurement> ended = run_download_request(probe)) return std::move(*ended);
  } else if (head_answer_doubtful(probe)) {
    if (std::optional<Measurement> ended = confirm_with_download(probe)) return std::move(*ended);
  } else if (probe.html && probe.status >= 200 && probe.status <= 299) {
    if (std::optional<Measurement> ended = check_for_refresh(probe)) return std::move(*ended);
  }
  if (probe.size < 0 && probe.problem != SizeProblem::none) {
    Measurement unusable = answered_failure(probe, Outcome::no_usable_size);
    unusable.size_problem = probe.problem;
    return unusable;
  }
  if (probe.size < 0) return answered_failure(probe, Outcome::not_found);
  if (probe.verdict == Verdict::not_found) return answered_failure(probe, Outcome::not_found_sized);
  return sized(probe);
}

}  // namespace

Measurement measure_http(std::string_view request_target, platform::Folder& folder,
                         ProbeRunner& runner) {
  Probe probe(request_target, folder, runner);
  Measurement measurement = measured(probe);
  if (measurement.outcome == Outcome::no_answer) {
    measurement.network_failure = probe.network_failure;
    measurement.failure_reason = probe.failure_reason;
  }
  return measurement;
}

void settle_first_response(const Measurement& measurement, bool rewritten) {
  if (!measurement.leaves_first_response || !measurement.files) return;
  platform::Folder& folder = *measurement.files;
  std::unique_ptr<platform::FolderReader> original =
      folder.open_for_reading(kFirstResponseFileName);
  if (rewritten && !original) platform::write_whole_file(folder, kFirstResponseFileName, "");
  if (!rewritten && original && original->length() == 0) {
    original.reset();
    folder.remove(kFirstResponseFileName);
  }
}

}  // namespace annotator
