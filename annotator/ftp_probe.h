// ftp_probe -- the size of an ftp download, from the FTP client's listing.
#pragma once

#include <string>
#include <string_view>

#include "annotator/run_values.h"

namespace annotator {

/// Measures `link_target` (the console already shows it, no line end) by
/// requesting `request_target`, its request form, and gives back
/// `output_line`, rewritten when a size was found.
std::string probe_ftp_size(std::string_view link_target, std::string_view request_target,
                           double size, const std::string& output_line, const RunValues& run);

}  // namespace annotator
