// run_lock -- one run at a time in a folder, by an advisory lock on the folder itself.
#pragma once

#include <string>

namespace platform {

enum class LockResult { taken, busy, no_locks, failed };

/// Takes the lock on the current directory itself for the rest of the run,
/// so no file of the folder can stand in for it; without `wait`, gives
/// `busy` when another run holds it. `no_locks` where the file system keeps
/// no locks at all; `failed`, with the reason in `err`, for any other
/// failure. The lock ends with the program; a child never inherits it.
LockResult take_folder_lock(bool wait, std::string* err);

/// Removes `name` when it is an empty regular file (the lock file that
/// earlier versions kept); anything else of that name stays.
void remove_old_lock_file(const std::string& name);

}  // namespace platform
