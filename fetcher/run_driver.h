// run_driver -- one whole pagefetch run: every fetch up to the last.
#pragma once

#include <string>

namespace fetcher {

/// Fetches what the joined arguments name, following redirections; gives
/// the exit code (0 after a completed run and the two argument stops, 1
/// after "No URL given." and network failures).
int run_pagefetch(const std::string& joined_arguments);

}  // namespace fetcher
