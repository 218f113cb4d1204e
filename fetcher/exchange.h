// exchange -- one HTTP/1.0 request and its response into pagefetch.dummys.
#pragma once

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

/// The host `url` reaches, as its lower-case ASCII name and its port, so
/// that every spelling of one host is one.
std::string host_key(const UrlParts& url);

}  // namespace fetcher
