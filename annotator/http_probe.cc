// http_probe -- the size of an http or https download, through pagefetch.
//
// A HEAD request first; when its header gives no length, or a 404 or a
// length of 0 that a GET may well contradict, a full GET, whose
// answer gives the size instead (its length when a 2xx answer states one,
// else the body bytes received, never the header's), marked in the log: "*"
// when the HEAD header said 200 OK, "#" otherwise. A failure status is never
// taken for a size.
#include "annotator/http_probe.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "annotator/fetch_argument.h"
#include "annotator/file_numbers.h"
#include "annotator/http_response.h"
#include "common/exchange_files.h"
#include "common/file_table.h"
#include "common/text.h"
#include "platform/process.h"

namespace annotator {

namespace {

using common::OpenMode;

// A notice quotes its Location line; an outside line may be any length.
constexpr size_t kNoticeLineLimit = 64 * 1024;
using common::kFirstResponseFileName;
using common::kResponseFileName;

enum Verdict { kUnknown = 0, kOk = 1, kNotFound = -1, kDownloadedOk = 2, kDownloadedOther = -2 };

struct Probe {
  std::string_view request_target;
  ProbeRunner& runner;
  std::string argument;  // the request target as pagefetch gets it, once built
  double size = -1;
  int verdict = kUnknown;
  int status = 0;  // status code of the response last measured; 0 when unknown
};

// Length of a result file; the read-write open creates it empty when missing.
uint64_t result_file_length(const char* name, int number, int* status) {
  common::open_file(name, OpenMode::read_write, number);
  uint64_t length = common::file_length(number);
  if (status != nullptr) *status = stored_status_code(number);
  common::close_file(number);
  return length;
}

Measurement not_existent() {
  return failure(" not existent", " not existent ");
}

// A failure that ends the probe after an answer: the first response of a
// redirected fetch is not kept for it.
Measurement answered_failure(std::string console_text, std::string log_tag) {
  common::delete_file(kFirstResponseFileName);
  return failure(std::move(console_text), std::move(log_tag));
}

Measurement error_status(const Probe& probe) {
  std::string digits = std::to_string(probe.status);
  return answered_failure(" Error " + digits, "    Error " + digits + " ");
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
    Measurement missing = not_existent();
    missing.fetcher_missing = true;
    return missing;
  }
  if (!build_argument(probe)) {
    Measurement too_long = not_existent();
    too_long.console_notice = " Linkziel zu lang zum Abrufen (mehr als 128 KB).";
    return too_long;
  }
  return std::nullopt;
}

// The header run; a record when it ended the probe.
std::optional<Measurement> run_header_request(Probe& probe) {
  common::delete_file(kFirstResponseFileName);
  common::delete_file(kResponseFileName);
  if (std::optional<Measurement> refused = unstartable(probe)) return refused;
  probe.runner.run_fetcher({"-head", probe.argument});
  if (result_file_length(kResponseFileName, kResponseFile, &probe.status) == 0)
    return not_existent();
  HeaderFacts facts = read_header_facts(kResponseFileName, probe.size);
  probe.size = facts.size;
  probe.verdict = facts.verdict;
  if (is_redirection_status(probe.status)) return error_status(probe);
  // Servers that refuse HEAD still serve GET; the error page's length is no size.
  bool not_found = probe.status == 404 && probe.verdict == kNotFound;
  if (is_failure_status(probe.status) && !not_found) probe.size = -1;
  return std::nullopt;
}

// The size the download run's stored response gives; the read-write open
// creates the file empty when missing.
double downloaded_response_size(int* status) {
  common::open_file(kResponseFileName, OpenMode::read_write, kDownloadFile);
  *status = stored_status_code(kDownloadFile);
  double size = downloaded_size(kDownloadFile);
  common::close_file(kDownloadFile);
  return size;
}

// pagefetch removes the response file when it could not store the response
// (a full disk): a failed fetch, never a size.
bool response_stored() {
  if (!common::open_file(kResponseFileName, OpenMode::input, kDownloadFile)) return false;
  common::close_file(kDownloadFile);
  return true;
}

// The download run, for a header without a usable length; a record when it
// ended the probe.
std::optional<Measurement> run_download_request(Probe& probe) {
  probe.runner.run_fetcher({probe.argument});
  if (!response_stored()) return not_existent();
  probe.size = downloaded_response_size(&probe.status);
  probe.verdict = probe.verdict == kOk ? kDownloadedOk : kDownloadedOther;
  if (probe.status >= 300) return error_status(probe);
  return std::nullopt;
}

// Some servers route HEAD apart from GET and answer it with a 404, or a
// length of 0, for a file that GET serves.
bool head_answer_doubtful(const Probe& probe) {
  return probe.verdict == kNotFound || probe.size == 0;
}

// The download run for a doubtful HEAD answer: its size when it gives one
// that differs, else the HEAD answer stands as it was.
void confirm_with_download(Probe& probe) {
  double head_size = probe.size;
  int head_verdict = probe.verdict, head_status = probe.status;
  std::optional<Measurement> ended = run_download_request(probe);
  bool differs = !ended && probe.status >= 200 && probe.status <= 299 && probe.size > 0;
  if (differs) return;
  probe.size = head_size;
  probe.verdict = head_verdict;
  probe.status = head_status;
}

// A log line for every "location:" line of the first response of a
// redirected fetch.
std::vector<std::string> redirection_notices() {
  std::vector<std::string> notices;
  if (result_file_length(kFirstResponseFileName, kResponseFile, nullptr) == 0) return notices;
  if (!common::open_file(kFirstResponseFileName, OpenMode::input, kResponseFile)) return notices;
  std::string line;
  while (!common::at_end(kResponseFile)) {
    common::read_line(kResponseFile, &line, kNoticeLineLimit);
    if (common::lower_cased(common::left_part(line, 9)) == "location:") {
      notices.push_back(common::blanks(20) + "Redirection!" + common::part(line, 10));
    }
  }
  common::close_file(kResponseFile);
  return notices;
}

std::string marker_of(int verdict) {
  if (verdict == kDownloadedOk) return "*";
  if (verdict == kDownloadedOther) return "#";
  return "";
}

Measurement sized(const Probe& probe) {
  Measurement measurement;
  measurement.has_size = true;
  measurement.size = probe.size;
  measurement.status = probe.status;
  measurement.marker = marker_of(probe.verdict);
  measurement.number_before_placeholder = true;
  measurement.size_log_lines = redirection_notices();
  return measurement;
}

}  // namespace

Measurement measure_http(std::string_view request_target, ProbeRunner& runner) {
  Probe probe{request_target, runner, "", -1, kUnknown, 0};
  if (std::optional<Measurement> ended = run_header_request(probe)) return std::move(*ended);
  if (probe.size < 0 && probe.verdict != kNotFound) {
    if (std::optional<Measurement> ended = run_download_request(probe)) return std::move(*ended);
  } else if (head_answer_doubtful(probe)) {
    confirm_with_download(probe);
  }
  if (probe.size < 0) return answered_failure(" not found", "    not found ");
  if (probe.verdict == kNotFound) return answered_failure(" not existent", "    Error 404 ");
  return sized(probe);
}

}  // namespace annotator
