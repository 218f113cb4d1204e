// usage -- what `pagefetch --help` and `pagefetch --version` print.
#pragma once

namespace fetcher {

void print_usage();
void print_version();

}  // namespace fetcher
