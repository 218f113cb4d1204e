// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#pragma once

#include <cstdint>
#include <string>

#include "annotator/run_values.h"

namespace annotator {

/// Gives the line to write to the annotated page for `current_line`. A line
/// holding the placeholder (any letter case) and " href=" has its link
/// measured; every other line comes back unchanged and silently.
std::string process_line(const std::string& current_line, const RunValues& run);

/// The link target that starts at `start` (right after " href=") in `line`:
/// up to the closing quote when quoted, else up to the first blank or ">".
/// False when the target has no end on the line.
bool extract_link_target(const std::string& line, int64_t start, const std::string& quote,
                         std::string* link_target);

/// First position of the placeholder, exact letter case, in `output_line`.
int64_t placeholder_position(const std::string& output_line, const std::string& placeholder);

/// `output_line` with the placeholder at `position` (greater than 0) replaced
/// by size prefix + size text + size suffix.
std::string rewrite(const std::string& output_line, int64_t position, const RunValues& run,
                    const std::string& size_text);

}  // namespace annotator
