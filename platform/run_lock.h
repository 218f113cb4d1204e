// run_lock -- one run at a time in a folder, by an advisory lock on a file.
#pragma once

#include <string>

namespace platform {

enum class LockResult { taken, busy, unavailable };

/// Takes the lock on `name` (a file of its own, created when missing and
/// never deleted, found without regard to case) for the rest of the run;
/// without `wait`, gives `busy` when another run holds it. `unavailable`
/// when the lock file cannot be opened or locked, with the reason in `err`.
/// The lock ends with the program; a child never inherits it.
LockResult take_run_lock(const std::string& name, bool wait, std::string* err);

}  // namespace platform
