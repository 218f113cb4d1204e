// http_probe -- the size of an http or https download, through pagefetch.
//
// A HEAD request first; when its header gives no length, a full GET, whose
// answer gives the size instead (its length when a 2xx answer states one,
// else the body bytes received, never the header's), marked in the log: "*"
// when the HEAD header said 200 OK, "#" otherwise. A failure status is never
// taken for a size.
#include "annotator/http_probe.h"

#include <string_view>

#include "annotator/fetch_argument.h"
#include "annotator/http_response.h"
#include "annotator/link_line.h"
#include "annotator/report_line.h"
#include "annotator/size_text.h"
#include "common/file_table.h"
#include "common/run_context.h"
#include "common/text.h"
#include "platform/process.h"

namespace annotator {

namespace {

using common::kConsole;
using common::OpenMode;

constexpr int kResponseFile = 7;
constexpr int kDownloadFile = 26;
// A notice quotes its Location line; an outside line may be any length.
constexpr size_t kNoticeLineLimit = 64 * 1024;
const char* const kFetcher = "pagefetch";
const char* const kResponseName = "pagefetch.dummy";
const char* const kFirstResponseName = "pagefetch.original";

enum Verdict { kUnknown = 0, kOk = 1, kNotFound = -1, kDownloadedOk = 2, kDownloadedOther = -2 };

struct Probe {
  std::string_view link_target;     // as the page writes it: console and log
  std::string_view request_target;  // what is requested
  std::string argument;             // the request target as pagefetch gets it, once built
  double size;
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

void report_failure(const Probe& probe, const std::string& console_text, const std::string& tag) {
  common::print_line(kConsole, console_text);
  write_log_line(tag, probe.link_target);
  common::delete_file(kFirstResponseName);
}

void report_error_status(const Probe& probe) {
  std::string digits = std::to_string(probe.status);
  report_failure(probe, " Error " + digits, "    Error " + digits + " ");
}

bool is_failure_status(int status) {
  return status >= 400 && status <= 599;
}
bool is_redirection_status(int status) {
  return status >= 300 && status <= 399;
}

void report_not_existent(const Probe& probe) {
  common::print_line(kConsole, " not existent");
  write_log_line(" not existent ", probe.link_target);
}

// The argument for pagefetch, built only when it can fit: escaping never
// shortens a target, so a target too long as it is costs no copy.
bool build_argument(Probe& probe) {
  constexpr size_t kMarkerLength = 3;  // "==="
  if (probe.request_target.size() + kMarkerLength > platform::kLongestArgument) return false;
  probe.argument = fetch_argument(probe.request_target);
  return probe.argument.size() <= platform::kLongestArgument;
}

// False, after the reason on the console and the usual " not existent"
// report, when pagefetch cannot be started for this link.
bool fetcher_can_run(Probe& probe) {
  static bool missing_reported = false;
  if (!common::program_available(kFetcher)) {
    if (!missing_reported) {
      common::print_line(kConsole,
                         " pagefetch nicht gefunden: http- und https-Links werden nicht gemessen.");
    }
    missing_reported = true;
    report_not_existent(probe);
    return false;
  }
  if (!build_argument(probe)) {
    common::print_line(kConsole, " Linkziel zu lang zum Abrufen (mehr als 128 KB).");
    report_not_existent(probe);
    return false;
  }
  return true;
}

// The header run; false when it ended the probe with a report.
bool run_header_request(Probe& probe) {
  common::delete_file(kFirstResponseName);
  common::delete_file(kResponseName);
  if (!fetcher_can_run(probe)) return false;
  common::run_program(kFetcher, {"-head", probe.argument});
  if (result_file_length(kResponseName, kResponseFile, &probe.status) == 0) {
    report_not_existent(probe);
    return false;
  }
  HeaderFacts facts = read_header_facts(kResponseName, probe.size);
  probe.size = facts.size;
  probe.verdict = facts.verdict;
  if (is_redirection_status(probe.status)) {
    report_error_status(probe);
    return false;
  }
  // Servers that refuse HEAD still serve GET; the error page's length is no size.
  bool not_found = probe.status == 404 && probe.verdict == kNotFound;
  if (is_failure_status(probe.status) && !not_found) probe.size = -1;
  return true;
}

// The size the download run's stored response gives; the read-write open
// creates the file empty when missing.
double downloaded_response_size(int* status) {
  common::open_file(kResponseName, OpenMode::read_write, kDownloadFile);
  *status = stored_status_code(kDownloadFile);
  double size = downloaded_size(kDownloadFile);
  common::close_file(kDownloadFile);
  return size;
}

// pagefetch removes the response file when it could not store the response
// (a full disk): a failed fetch, never a size.
bool response_stored() {
  if (!common::open_file(kResponseName, OpenMode::input, kDownloadFile)) return false;
  common::close_file(kDownloadFile);
  return true;
}

// The download run, for a header without a usable length.
bool run_download_request(Probe& probe) {
  common::run_program(kFetcher, {probe.argument});
  if (!response_stored()) {
    report_not_existent(probe);
    return false;
  }
  probe.size = downloaded_response_size(&probe.status);
  probe.verdict = probe.verdict == kOk ? kDownloadedOk : kDownloadedOther;
  if (probe.status >= 300) {
    report_error_status(probe);
    return false;
  }
  return true;
}

// Every "location:" line of the first response of a redirected fetch.
void write_redirection_notices() {
  if (result_file_length(kFirstResponseName, kResponseFile, nullptr) == 0) return;
  if (!common::open_file(kFirstResponseName, OpenMode::input, kResponseFile)) return;
  std::string line;
  while (!common::at_end(kResponseFile)) {
    common::read_line(kResponseFile, &line, kNoticeLineLimit);
    if (common::lower_cased(common::left_part(line, 9)) == "location:") {
      common::print_line(kLogFile, common::blanks(20) + "Redirection!" + common::part(line, 10));
    }
  }
  common::close_file(kResponseFile);
}

std::string marker_of(int verdict) {
  if (verdict == kDownloadedOk) return "*";
  if (verdict == kDownloadedOther) return "#";
  return "";
}

std::string report_size(const Probe& probe, const std::string& output_line, const RunValues& run) {
  print_size_number(probe.size);
  int64_t position = placeholder_position(output_line, run.placeholder);
  if (position == 0) return output_line;
  std::string text = size_text(probe.size);
  print_size_text(text);
  write_report_line(probe.size, probe.link_target, text, marker_of(probe.verdict));
  std::string rewritten = rewrite(output_line, position, run, text);
  write_redirection_notices();
  return rewritten;
}

}  // namespace

std::string probe_http_size(std::string_view link_target, std::string_view request_target,
                            double size, const std::string& output_line, const RunValues& run) {
  Probe probe{link_target, request_target, "", size};
  if (!run_header_request(probe)) return output_line;
  if (probe.size < 0 && probe.verdict != kNotFound && !run_download_request(probe)) {
    return output_line;
  }
  if (probe.size < 0) {
    report_failure(probe, " not found", "    not found ");
    return output_line;
  }
  if (probe.verdict == kNotFound) {
    report_failure(probe, " not existent", "    Error 404 ");
    return output_line;
  }
  return report_size(probe, output_line, run);
}

}  // namespace annotator
