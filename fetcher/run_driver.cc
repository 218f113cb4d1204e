// run_driver -- one whole pagefetch run: every fetch up to the last.
#include "fetcher/run_driver.h"

#include <chrono>
#include <optional>
#include <string>

#include "common/exchange_files.h"
#include "common/file_table.h"
#include "common/refresh_target.h"
#include "common/text.h"
#include "fetcher/banner.h"
#include "fetcher/command_line.h"
#include "fetcher/exchange.h"
#include "fetcher/fetch_limits.h"
#include "fetcher/fetch_run.h"
#include "fetcher/response_processing.h"
#include "fetcher/retry_after.h"
#include "fetcher/unwritten_file.h"
#include "platform/console.h"
#include "platform/environment_setting.h"

namespace fetcher {

namespace {

using common::kConsole;
using common::kFailureFileName;
using common::kRetryFileName;

constexpr int kRedirectionLimit = 5;

std::optional<int> stop(const std::string& message) {
  common::print_line(kConsole, message);
  common::print_empty_line(kConsole);
  return 0;
}

// Only http and https are fetched: a Location naming another scheme, or an
// address without a host, leads nowhere this program can go.
bool is_web_address(const std::string& url, const UrlParts& parts) {
  int64_t scheme_end = common::position_of(1, url, "://");
  if (scheme_end > 0) {
    std::string scheme = common::lower_cased(common::left_part(url, scheme_end - 1));
    if (scheme != "http" && scheme != "https") return false;
  }
  return !parts.host.empty();
}

// The URL a redirection leads to replaces the URL part only: the target
// file name of the command line stays for every fetch. False when that URL
// is no http or https address.
bool take_redirection_target(FetchRun& run) {
  std::string url = redirected_url(run.location_value, run.redirect_base);
  run.argument_text = url + " " + run.target.target_file_name;
  run.target.url = split_url(url);
  return is_web_address(url, run.target.url);
}

// The start of a fetch: a value when the run ends here, with its exit code.
std::optional<int> start_fetch(FetchRun& run) {
  bool follows_redirection = !run.location_value.empty();
  if (!follows_redirection) {
    run.target = split_target(run.argument_text);
    run.user_info = run.target.url.user_info;
    // sizetags hands a link's user and password in the environment, where
    // no other user of the machine reads them.
    if (run.quiet && run.user_info.empty()) {
      run.user_info = platform::text_from_environment("PAGEFETCH_USER_INFO");
    }
    run.user_info_host = host_key(run.target.url);
  }
  if (!run.quiet) print_banner();
  if (follows_redirection) {
    if (run.redirection_count > kRedirectionLimit) return stop("Too much (>5) redirections!");
    if (!take_redirection_target(run)) {
      // Ends at once: a redirection is no one at the keyboard asking for usage.
      common::print_line(kConsole, "Redirection to no http or https URL.");
      return 1;
    }
  }
  if (run.target.url.url_text.empty()) return stop("URL is empty. See usage!");
  if (!run.quiet) print_command_log(run);
  if (run.target.url.host.empty()) {
    common::print_line(kConsole, "No URL given.");
    common::print_line(kConsole, "Usage: URL [filename]");
    platform::timed_wait(-1);
    return 1;
  }
  return std::nullopt;
}

// The start of the stored response, where its header is; bytes are read in
// read-write mode, and the response file has just been made.
std::string stored_header_start() {
  constexpr uint64_t kHeaderStart = 64 * 1024;
  int file = common::free_file_number();
  if (!common::open_file(kResponseFileName, common::OpenMode::read_write, file)) return "";
  std::string start = common::binary_read(file, 1, kHeaderStart);
  common::close_file(file);
  return start;
}

// A busy server (429, or 503) that names a short wait is asked once more
// after it, as browsers and download tools do; one that names none is asked
// again after a wait of sizetags' choosing. Only for sizetags, which makes
// the wait itself: there it holds up no other link, and it keeps count of how
// long a run waits for one host. The answer is processed as it came; a run
// by hand shows it so and leaves no such file. The wait's line stays empty
// when the server named none; the host's line names the server with its
// scheme, so that sizetags counts it as the one it is.
bool pass_on_retry(FetchRun& run) {
  if (!run.quiet || run.retried) return true;
  std::string header = stored_header_start();
  std::optional<int64_t> delay = retry_delay_ms(header, std::chrono::system_clock::now());
  bool named = delay && *delay <= kLongestRetryWaitMs;
  if (!named && !busy_without_retry_after(header)) return true;
  run.retried = true;
  int file = common::free_file_number();
  if (!common::open_file(kRetryFileName, common::OpenMode::output, file)) {
    return report_unwritten_file(0, kRetryFileName);
  }
  common::print_line(file, named ? std::to_string(*delay) : "");
  common::print_line(file, (run.target.url.secure ? "https://" : "http://") + run.target.url.host);
  return common::close_file(file) || report_unwritten_file(0, kRetryFileName);
}

// sizetags names the reason of a fetch that got no answer; a run by hand
// has shown it and leaves no such file.
bool pass_on_failure(const FetchRun& run) {
  if (!run.quiet || run.failure_kind.empty()) return true;
  int file = common::free_file_number();
  if (!common::open_file(kFailureFileName, common::OpenMode::output, file)) {
    return report_unwritten_file(0, kFailureFileName);
  }
  common::print_line(file, run.failure_kind);
  common::print_line(file, run.failure_reason);
  return common::close_file(file) || report_unwritten_file(0, kFailureFileName);
}

// A download page that refreshes to another address (its Refresh header,
// or a meta refresh near the start of its HTML) is followed as a
// redirection, as browsers follow it to the file.
void take_refresh(const FetchRun& run, HeaderScan* scan) {
  std::string start = common::binary_read(run.response_file, 1, common::kRefreshResponseStart);
  std::string target = common::refresh_target_of_response(start);
  if (target.empty() ||
      redirected_url(target, run.target.url) == redirected_url("", run.target.url)) {
    return;
  }
  scan->found_location = true;
  scan->location_target = target;
}

int run_fetches(const std::string& joined_arguments) {
  CommandLine command_line = read_command_line(joined_arguments);
  FetchRun run;
  run.joined_arguments = joined_arguments;
  run.argument_text = command_line.argument_text;
  run.method = command_line.method;
  run.quiet = command_line.quiet;
  run.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(fetch_timeout_ms());
  if (run.quiet) {
    common::delete_file(kRetryFileName);
    common::delete_file(kFailureFileName);
  }
  // Every pass is one fetch; the redirection count rises with each pass and
  // the limit ends the run, so there are six passes at most, all within the
  // one fetch time limit.
  while (true) {
    if (std::optional<int> exit_code = start_fetch(run)) return *exit_code;
    if (!run_exchange(run)) {
      pass_on_failure(run);
      return 1;
    }
    if (!make_response_file(run) || !pass_on_retry(run)) return 1;
    HeaderScan scan = scan_response(run);
    if (!scan.found_location && !run.out_of_time) take_refresh(run, &scan);
    // A response cut at the run's time limit is the last: no time is left
    // for the fetch its Location would start.
    if (!scan.found_location || run.out_of_time) return finish_fetch(run, scan) ? 0 : 1;
    run.redirect_base = run.target.url;
    follow_redirection(run, scan);
  }
}

}  // namespace

int run_pagefetch(const std::string& joined_arguments) {
  return exit_code_after_writes(run_fetches(joined_arguments));
}

}  // namespace fetcher
