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

}  // namespace platform
