// childless_ending -- how a run that starts no child ends on a signal.
#include "platform/childless_ending.h"

#include <signal.h>

#include "platform/console.h"
#include "platform/temporaries.h"

namespace platform {

namespace {

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

bool ignoring_broken_pipes = false;

// What the program's own ending adds; set before the handler goes in.
void (*volatile first_step)() = nullptr;

void end_by_signal(int signal_number) {
  if (first_step != nullptr) first_step();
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

}  // namespace

bool ignore_broken_pipes() {
  if (!ignoring_broken_pipes) ignoring_broken_pipes = signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  return ignoring_broken_pipes;
}

void end_childless_run_cleanly_on_signals() {
  end_run_cleanly_on_signals(nullptr);
}

void end_run_cleanly_on_signals(void (*first)()) {
  first_step = first;
  ignore_broken_pipes();
  struct sigaction action {};
  action.sa_handler = end_by_signal;
  sigemptyset(&action.sa_mask);
  // While one ending signal is handled, the others wait: one clean-up only.
  for (int signal_number : kEndingSignals) sigaddset(&action.sa_mask, signal_number);
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  // The handler goes in at once and the old disposition comes back with it,
  // instead of asking first: one call per signal. A signal ignored at start
  // gets its SIG_IGN back; held meanwhile, none can find the handler there.
  sigset_t held, before_mask;
  sigemptyset(&held);
  for (int signal_number : kEndingSignals) sigaddset(&held, signal_number);
  sigprocmask(SIG_BLOCK, &held, &before_mask);
  for (int signal_number : kEndingSignals) {
    struct sigaction before;
    if (sigaction(signal_number, &action, &before) == 0 && before.sa_handler == SIG_IGN) {
      sigaction(signal_number, &ignored, nullptr);
    }
  }
  sigprocmask(SIG_SETMASK, &before_mask, nullptr);
}

}  // namespace platform
