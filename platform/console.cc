// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#include "platform/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace platform {

void console_write(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void console_flush() {
  std::fflush(stdout);
}

void console_clear() {
  if (isatty(STDOUT_FILENO)) console_write("\x1b[H\x1b[2J");
}

namespace {

// Puts a terminal into a mode where a single key press can be read, and back.
class RawKeys {
 public:
  RawKeys() : active_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!active_) return;
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  ~RawKeys() {
    if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  RawKeys(const RawKeys&) = delete;
  RawKeys& operator=(const RawKeys&) = delete;

 private:
  termios saved_{};
  bool active_;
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

}  // namespace

void timed_wait(int milliseconds) {
  console_flush();
  RawKeys keys;
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds);
  while (true) {
    int step = 50;
    if (milliseconds >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return;
      if (left.count() < step) step = static_cast<int>(left.count());
    }
    if (input_ready(step)) return;
  }
}

}  // namespace platform
