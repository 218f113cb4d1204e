// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#include "platform/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>

namespace platform {

bool line_open = false;

void console_write(const std::string& bytes) {
  // A reader that went away must not end the run (SIGPIPE is ignored): the
  // files still get finished, so a failed console write is dropped.
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  if (!bytes.empty()) line_open = bytes.back() != '\n';
}

bool console_line_open() {
  return line_open;
}

void console_flush() {
  std::fflush(stdout);
}

void console_clear() {
  if (isatty(STDOUT_FILENO)) console_write("\x1b[H\x1b[2J");
}

namespace {

// The terminal's modes before a wait changed them. Set once they hold what
// to put back: the run's ending thread may put them back while the wait's
// own thread does too, and only one of them must.
termios saved_modes{};
std::atomic<bool> modes_changed{false};

// A process outside the terminal's foreground group is stopped when it reads
// the terminal or sets its modes, so it must do neither.
bool owns_terminal() {
  pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground != -1 && foreground == getpgrp();
}

// Puts a terminal into a mode where a single key press can be read, and back.
class RawKeys {
 public:
  RawKeys() {
    if (tcgetattr(STDIN_FILENO, &saved_modes) != 0) return;
    termios raw = saved_modes;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    modes_changed.store(true);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawKeys() { restore_terminal_now(); }
  RawKeys(const RawKeys&) = delete;
  RawKeys& operator=(const RawKeys&) = delete;
};

// True when standard input has a byte, its end, or is not there at all.
bool input_ready(int wait_ms) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  int result = poll(&fd, 1, wait_ms);
  if (result < 0) return true;
  if (result == 0) return false;
  if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  char byte;
  (void)!read(STDIN_FILENO, &byte, 1);  // a key press is taken, as a console would
  return true;
}

// Waits the time out, calling `ready` in steps; ends early when it says so.
template <typename Ready>
void wait_in_steps(int milliseconds, Ready ready) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
  while (true) {
    int step = 50;
    if (milliseconds >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return;
      if (left.count() < step) step = static_cast<int>(left.count());
    }
    if (ready(step)) return;
  }
}

bool time_passes(int wait_ms) {
  poll(nullptr, 0, wait_ms);
  return false;
}

}  // namespace

void restore_terminal_now() {
  if (!modes_changed.exchange(false)) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

void timed_wait(int milliseconds) {
  console_flush();
  if (isatty(STDIN_FILENO) && !owns_terminal()) {
    // In the background no key can reach us: only the time can end the wait.
    if (milliseconds < 0) return;
    wait_in_steps(milliseconds, time_passes);
    return;
  }
  RawKeys keys;
  wait_in_steps(milliseconds, input_ready);
}

}  // namespace platform
