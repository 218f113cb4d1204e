// pagefetch -- fetches one URL over HTTP/1.0 into files of this directory.
//
// Usage: pagefetch [-head |-get ][===]URL [filename]
//   Sends one HEAD (-head) or GET request with "Connection: close" (https
//   URLs over verified TLS), follows up to five Location redirections and
//   writes the body to filename (default pagefetch.out). The raw responses
//   stay in pagefetch.dummys and pagefetch.dummy, the first redirecting one
//   in pagefetch.original. "===" selects quiet mode: no banner or logs, and
//   at the end pagefetch.redirected (last Location value) and
//   pagefetch.modified (Last-Modified date) are written when there is one.
//   Exit code 0 after a completed run, 1 after a missing host or a network
//   failure. PAGEFETCH_CONNECT_TIMEOUT_MS, PAGEFETCH_IDLE_TIMEOUT_MS and
//   PAGEFETCH_FETCH_TIMEOUT_MS override the built-in time limits,
//   PAGEFETCH_MAX_RESPONSE_BYTES the size limit; a download cut off by the
//   size or the fetch time limit is kept as far as it came, and reported.
#include "common/run_context.h"
#include "fetcher/run_driver.h"
#include "platform/process.h"
#include "platform/signal_ending.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::open_missing_standard_streams();
  platform::end_cleanly_on_signals();
  // Started by sizetags: a sizetags killed outright takes this run with it.
  platform::end_with_parent();
  common::end_program(fetcher::run_pagefetch(common::joined_arguments(argc, argv)));
}
