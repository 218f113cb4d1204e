// probe_folder_marker -- the note in each probe folder naming the run that
// made it, so that the sweep takes a folder only once that run is gone.
#pragma once

#include <string>

namespace platform {

/// The marker's name in a probe folder; no probe writes a file of that name.
inline constexpr const char* kProbeFolderMarker = ".sizetags-run";

/// What the marker of this run holds: the boot, the process and its start,
/// so that neither a reboot nor a process id used again passes for the run.
std::string this_run_marker();

/// Writes the marker of this run into the folder at `folder_fd`; false when
/// it could not be written whole.
bool mark_probe_folder(int folder_fd);

/// True when `folder` (in the current directory) holds a marker, and the run
/// it names has ended. A folder without one is not the program's.
bool marked_by_a_gone_run(const std::string& folder);

}  // namespace platform
