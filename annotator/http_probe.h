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

/// Makes the empty pagefetch.original that a sized link without a
/// redirection leaves, where `folder` lacks one: only in the folder whose
/// files stay, as nothing reads it back.
void leave_first_response(platform::Folder& folder);

}  // namespace annotator
