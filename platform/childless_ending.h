// childless_ending -- how a run that starts no child ends on a signal.
#pragma once

namespace platform {

/// SIGPIPE is ignored from now on (a reader of the console or a peer that
/// goes away shows as a failed write, not as the end of the program). Set
/// once per process, however often asked; false when it cannot be.
bool ignore_broken_pipes();

/// For a program that starts no child and no side process (pagefetch):
/// broken pipes are ignored, and SIGTERM, SIGINT and SIGHUP end the run
/// cleanly: the temporary files are removed, the terminal's modes are put
/// back, and the program ends by the signal itself, so its parent sees the
/// usual status. A signal ignored at start stays ignored. Each disposition
/// is set with one call.
void end_childless_run_cleanly_on_signals();

/// The same for any program, with `first` (safe in a signal handler) run
/// before the temporary files are removed: where a program ends what it
/// started.
void end_run_cleanly_on_signals(void (*first)());

}  // namespace platform
