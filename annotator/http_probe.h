// http_probe -- the size of an http or https download, through pagefetch.
#pragma once

#include <string_view>

#include "annotator/measurement.h"
#include "annotator/probe_runner.h"

namespace annotator {

/// Measures the download at `request_target` (a link's request form) with
/// pagefetch, in the current folder, where pagefetch leaves its result files.
Measurement measure_http(std::string_view request_target, ProbeRunner& runner);

}  // namespace annotator
