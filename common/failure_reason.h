// failure_reason -- the system's reason for the last file operation that
// failed, so that a run that stops can say why.
#pragma once

#include <string>

namespace common {

/// Keeps `errno` as the reason of the failure just met (none when it is 0).
void note_failure();

/// The system's text for the last failure noted ("Permission denied"), or
/// for a device or a pipe where a file was to be (ENODEV) one that says so;
/// empty when none was noted.
std::string failure_reason();

/// True when the last failure noted was the folder refusing new files (no
/// write permission, a read-only file system).
bool failure_was_refused_folder();

}  // namespace common
