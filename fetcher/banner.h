// banner -- the loud-mode banner and command log.
#pragma once

#include "fetcher/fetch_run.h"

namespace fetcher {

/// The 74-character box with the version, the see-also address and the usage.
void print_banner();

/// What the current fetch works on: the command, URL, host, path and file.
void print_command_log(const FetchRun& run);

}  // namespace fetcher
