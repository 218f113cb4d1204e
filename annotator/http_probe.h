// http_probe -- the size of an http or https download, through pagefetch.
#pragma once

#include <string_view>

#include "annotator/measurement.h"
#include "annotator/probe_runner.h"
#include "platform/folder.h"

namespace annotator {

/// Measures the download at `request_target` (a link's request form) with
/// pagefetch, run in `folder`, where it leaves its result files.
Measurement measure_http(std::string_view request_target, platform::Folder& folder,
                         ProbeRunner& runner);

/// Once a sized http link is reported: the empty pagefetch.original that a
/// link without a redirection leaves, made in its files' folder where that
/// lacks one, when its line was rewritten. A line that holds the placeholder
/// only in another letter case ends the probe before that, so there an
/// empty one (an earlier line's of the same measurement) goes; a redirection's
/// own stays either way.
void settle_first_response(const Measurement& measurement, bool rewritten);

}  // namespace annotator
