// signal_ending -- how a run ends on SIGTERM, SIGINT and SIGHUP, and SIGPIPE.
#include "platform/signal_ending.h"

#include <signal.h>

#include "platform/childless_ending.h"
#include "platform/probe_folder.h"
#include "platform/process.h"

namespace platform {

namespace {

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Threads that measure go on meanwhile; whatever they start now ends with
// this process (end_with_parent), and the next run sweeps what they leave.
void end_children_and_probe_folders() {
  end_running_children_now();
  remove_probe_folders_now();
}

}  // namespace

void end_cleanly_on_signals() {
  end_run_cleanly_on_signals(end_children_and_probe_folders);
}

void hold_ending_signals_in_this_thread() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace platform
