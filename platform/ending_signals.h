// ending_signals -- the signals that end a run, named once.
#pragma once

#include <signal.h>

namespace platform {

/// SIGTERM, SIGINT and SIGHUP: each ends a run cleanly.
inline constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// The ending signals as a set.
inline sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  return set;
}

/// Every signal whose disposition a run may change: the ending signals and
/// SIGPIPE, which it ignores. A child gets these back at their defaults;
/// resetting only these spares each spawn a call for every other signal.
inline sigset_t signals_changed_by_run() {
  sigset_t set = ending_signal_set();
  sigaddset(&set, SIGPIPE);
  return set;
}

}  // namespace platform
