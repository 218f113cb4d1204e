// response_processing -- the response file, the header scan, a redirection
// or the body and the result files.
#pragma once

#include "common/exchange_files.h"
#include "fetcher/fetch_run.h"
#include "fetcher/header_scan.h"

namespace fetcher {

using common::kModificationFileName;
using common::kRedirectionFileName;
using common::kResponseFileName;

/// pagefetch.dummy becomes an exact copy of the receive file; false, with the
/// report printed, when it could not be written.
bool make_response_file(const FetchRun& run);

/// Opens the response file and the target file (re-created empty, taking
/// its name when closed) and scans the header; both stay open in `run`.
HeaderScan scan_response(FetchRun& run);

/// Takes the Location value the scan found: the first-response copy at the
/// run's first redirection, the redirection line, the new argument text. Closes the files and the
/// connection of this fetch.
void follow_redirection(FetchRun& run, const HeaderScan& scan);

/// Ends a fetch without a redirection: the quiet-mode result files, the
/// loud-mode lengths, the body into the target file, the closing notes.
/// False, with the report printed, when a result file could not be written.
bool finish_fetch(FetchRun& run, const HeaderScan& scan);

}  // namespace fetcher
