// pagefetch -- fetches one URL over HTTP/1.0 into files of this directory.
//
// Usage: pagefetch [-head |-get ][===]URL [filename]   (--help, -h, --version)
//   Sends one HEAD (-head) or GET request with "Connection: close" (https
//   URLs over verified TLS; a user:password@ of the URL as Basic
//   authorization to its host only), follows up to five Location
//   redirections (and refreshes of HTML download pages) and writes the
//   body to filename (default pagefetch.out). The raw responses
//   stay in pagefetch.dummys and pagefetch.dummy, the first redirecting one
//   in pagefetch.original. "===" selects quiet mode: no banner or logs, and
//   at the end pagefetch.redirected (last Location value) and
//   pagefetch.modified (Last-Modified date) are written when there is one.
//   Exit code 0 after a completed run, 1 after a missing host or a network
//   failure (a server that sends nothing within a time limit included).
//   PAGEFETCH_CONNECT_TIMEOUT_MS, PAGEFETCH_IDLE_TIMEOUT_MS and
//   PAGEFETCH_FETCH_TIMEOUT_MS override the built-in time limits,
//   PAGEFETCH_MAX_RESPONSE_BYTES the size limit; a download cut off by the
//   size or the fetch time limit is kept as far as it came, and reported.
#include "common/info_request.h"
#include "common/joined_arguments.h"
#include "common/program_end.h"
#include "fetcher/run_driver.h"
#include "fetcher/usage.h"
#include "platform/folder_listing.h"
#include "platform/process.h"
#include "platform/run_ending.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::open_missing_standard_streams();
  // Asked only for help: nothing is read, written, locked or looked up.
  switch (common::info_request(argc, argv)) {
    case common::InfoRequest::usage:
      fetcher::print_usage();
      return 0;
    case common::InfoRequest::version:
      fetcher::print_version();
      return 0;
    case common::InfoRequest::none:
      break;
  }
  // Started by sizetags: a sizetags killed outright takes this run with it.
  platform::end_with_parent();
  platform::take_ending_signals();
  // A run lasts a moment: a change another process makes in its folder
  // meanwhile is no case it serves, so its own changes keep the listing.
  platform::keep_listings_for_the_run();
  common::end_program(fetcher::run_pagefetch(common::joined_arguments(argc, argv)));
}
