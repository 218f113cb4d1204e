// report -- a link's measurement on the console, in the log and in its line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotator/measurement.h"

namespace annotator {

/// Reports `measurement` of `link_target`, whose console line already shows
/// the target with no line end: what the fetcher printed, the result, the
/// log lines. `placed` when a placeholder of the page takes the link's size
/// (else a size is shown as a number and no more). Gives the size text when
/// a size is to go into the line, nothing when the placeholder stays.
std::optional<std::string> report_measurement(const Measurement& measurement,
                                              std::string_view link_target, bool placed);

}  // namespace annotator
