// run_driver -- one whole pagefetch run: every fetch up to the last.
#include "fetcher/run_driver.h"

#include <optional>

#include "common/file_table.h"
#include "fetcher/banner.h"
#include "fetcher/command_line.h"
#include "fetcher/exchange.h"
#include "fetcher/fetch_run.h"
#include "fetcher/response_processing.h"
#include "platform/console.h"

namespace fetcher {

namespace {

using common::kConsole;

constexpr int kRedirectionLimit = 5;

std::optional<int> stop(const std::string& message) {
  common::print_line(kConsole, message);
  common::print_empty_line(kConsole);
  return 0;
}

// The URL a redirection leads to replaces the URL part only: the target
// file name of the command line stays for every fetch.
void take_redirection_target(FetchRun& run) {
  std::string url = redirected_url(run.location_value, run.directory_prefix);
  run.argument_text = url + " " + run.target.target_file_name;
  run.target.url = split_url(url);
}

// The start of a fetch: a value when the run ends here, with its exit code.
std::optional<int> start_fetch(FetchRun& run) {
  bool follows_redirection = !run.location_value.empty();
  if (!follows_redirection) run.target = split_target(run.argument_text);
  if (!run.quiet) print_banner();
  if (follows_redirection) {
    if (run.redirection_count > kRedirectionLimit) return stop("Too much (>5) redirections!");
    take_redirection_target(run);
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

}  // namespace

int run_pagefetch(const std::string& joined_arguments) {
  CommandLine command_line = read_command_line(joined_arguments);
  FetchRun run;
  run.joined_arguments = joined_arguments;
  run.argument_text = command_line.argument_text;
  run.method = command_line.method;
  run.quiet = command_line.quiet;
  // Every pass is one fetch; the redirection count rises with each pass and
  // the limit ends the run, so there are six passes at most.
  while (true) {
    if (std::optional<int> exit_code = start_fetch(run)) return *exit_code;
    if (!run_exchange(run) || !make_response_file(run)) return 1;
    HeaderScan scan = scan_response(run);
    if (!scan.found_location) return finish_fetch(run, scan) ? 0 : 1;
    follow_redirection(run, scan);
  }
}

}  // namespace fetcher
