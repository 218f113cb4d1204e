// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#pragma once

#include <cstdint>
#include <string>

#include "annotator/run_values.h"

namespace annotator {

/// Gives the line to write to the annotated page for `current_line` (taken
/// by value, so an unchanged line goes back without a copy). A line holding
/// the placeholder (any letter case) and a link target with "://" has that
/// link measured; every other line comes back unchanged and silently.
std::string process_line(std::string current_line, const RunValues& run);

/// First position of the placeholder, exact letter case, in `output_line`.
int64_t placeholder_position(const std::string& output_line, const std::string& placeholder);

/// `output_line` with the placeholder at `position` (greater than 0) replaced
/// by size prefix + size text + size suffix.
std::string rewrite(const std::string& output_line, int64_t position, const RunValues& run,
                    const std::string& size_text);

}  // namespace annotator
