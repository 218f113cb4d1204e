// signal_ending -- how a run ends on SIGTERM, SIGINT and SIGHUP, and SIGPIPE.
#pragma once

namespace platform {

/// From now on SIGPIPE is ignored (a console reader that goes away does not
/// end the run), and SIGTERM, SIGINT and SIGHUP end the run cleanly: the
/// running child is ended, the temporary files are removed, the terminal's
/// modes are put back, and the program ends by the signal itself, so its
/// parent sees the usual status. A signal ignored at start stays ignored.
/// Threads started later should keep these signals blocked
/// (hold_ending_signals_in_this_thread), so the handler runs in the main one.
void end_cleanly_on_signals();

/// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread for good.
void hold_ending_signals_in_this_thread();

}  // namespace platform
