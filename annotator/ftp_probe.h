// ftp_probe -- the size of an ftp download, from the FTP client's listing.
#pragma once

#include <string_view>

#include "annotator/measurement.h"
#include "annotator/probe_runner.h"
#include "platform/folder.h"

namespace annotator {

/// Measures the download at `request_target` (a link's request form) with
/// the FTP client, whose script and transcript are written in `folder`.
Measurement measure_ftp(std::string_view request_target, platform::Folder& folder,
                        ProbeRunner& runner);

}  // namespace annotator
