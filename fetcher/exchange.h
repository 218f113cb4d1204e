// exchange -- one HTTP/1.0 request and its response into pagefetch.dummys.
#pragma once

#include <string>

#include "common/exchange_files.h"
#include "fetcher/fetch_run.h"

namespace fetcher {

using common::kReceiveFileName;

/// Resolves the host, connects (TLS for https) within the connect limit,
/// sends the request and receives until the server closes, stalls past the
/// idle limit or fails, the response reaches the size limit or its header
/// 1 MiB, a HEAD answer's header is complete, the body has the bytes its
/// Content-Length states, or the run its deadline.
/// The connection stays open in `run`. On a failure the report is printed and
/// the wait done; false then, and the run ends with exit code 1.
bool run_exchange(FetchRun& run);

/// The report of a result file that could not be written (a full disk, a
/// folder without room): a failed fetch, so false, and the run ends with
/// exit code 1. The file is removed, so no part of it passes for a result.
bool report_unwritten_file(int number, const std::string& name);

}  // namespace fetcher
