// signal_ending -- how a run ends on SIGTERM, SIGINT and SIGHUP, and SIGPIPE.
#include "platform/signal_ending.h"

#include <signal.h>

#include "platform/console.h"
#include "platform/probe_folder.h"
#include "platform/process.h"
#include "platform/temporaries.h"

namespace platform {

namespace {

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void end_by_signal(int signal_number) {
  // Threads that measure go on meanwhile; whatever they start now ends with
  // this process (end_with_parent), and the next run sweeps what they leave.
  end_running_children_now();
  remove_probe_folders_now();
  remove_temporaries_now();
  restore_terminal_now();
  // Raised again with the default action, the signal ends us as it would
  // have without a handler.
  signal(signal_number, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  raise(signal_number);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool ignored_at_start(int signal_number) {
  struct sigaction current;
  return sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void end_cleanly_on_signals() {
  signal(SIGPIPE, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = end_by_signal;
  sigemptyset(&action.sa_mask);
  // While one ending signal is handled, the others wait: one clean-up only.
  for (int signal_number : kEndingSignals) sigaddset(&action.sa_mask, signal_number);
  for (int signal_number : kEndingSignals) {
    if (!ignored_at_start(signal_number)) sigaction(signal_number, &action, nullptr);
  }
}

void hold_ending_signals_in_this_thread() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace platform
