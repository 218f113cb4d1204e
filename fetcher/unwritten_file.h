// unwritten_file -- the report of a result file that could not be written.
#pragma once

#include <string>

namespace fetcher {

/// The report of a result file that could not be written (a full disk, a
/// folder without room): a failed fetch, so false, and the run ends with
/// exit code 1. The file is removed, so no part of it passes for a result.
bool report_unwritten_file(int number, const std::string& name);

/// The run's exit code as sizetags must read it: kFetcherUnwrittenExit once
/// a result file went unwritten, as the run then told nothing about its
/// link, else `exit_code`.
int exit_code_after_writes(int exit_code);

}  // namespace fetcher
