// report -- a link's measurement on the console, in the log and in its line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotator/measurement.h"
#include "annotator/run_values.h"

namespace annotator {

/// Reports `measurement` of `link_target`, whose console line already shows
/// the target with no line end: what the fetcher printed, the result, the
/// log lines. Gives the rewritten `output_line` when a size went into it,
/// nothing when the line stays as it is.
std::optional<std::string> report_measurement(const Measurement& measurement,
                                              std::string_view link_target,
                                              const std::string& output_line, const RunValues& run);

/// First position of the placeholder, exact letter case, in `output_line`.
int64_t placeholder_position(const std::string& output_line, const std::string& placeholder);

/// `output_line` with the placeholder at `position` (greater than 0) replaced
/// by size prefix + size text + size suffix.
std::string rewrite(const std::string& output_line, int64_t position, const RunValues& run,
                    const std::string& size_text);

}  // namespace annotator
