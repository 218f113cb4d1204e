// temporaries -- the temporary files of a run, known so a signal can remove them.
#pragma once

#include <string>

namespace platform {

/// Remembers `path` as a temporary file that must not outlive the run. False
/// when the table is full (the caller may still go on; only a signal's
/// clean-up would miss it).
bool note_temporary(const std::string& path);

/// Forgets `path` once it has been renamed into place or removed.
void forget_temporary(const std::string& path);

/// Forgets every temporary file noted so far (a forked process does: they
/// are its parent's to remove).
void forget_all_temporaries();

/// Removes every temporary file still noted. Safe in a signal handler: it only
/// reads fixed storage and calls unlink.
void remove_temporaries_now();

}  // namespace platform
