// usage -- what `sizetags --help` and `sizetags --version` print.
#pragma once

namespace annotator {

/// The usage text in the console's German (Latin-1 bytes), and the version line.
void print_usage();
void print_version();

}  // namespace annotator
