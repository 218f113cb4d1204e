// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#include "platform/console.h"

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/terminal_text.h"

namespace platform {

namespace {

bool utf8_console = false;
// Read by the run's ending thread too.
std::atomic<bool> line_open{false};

// The cursor is saved at the end of the last console line while a status
// line shows below it; putting it back and erasing from there removes the
// status line and nothing else.
std::atomic<bool> status_shown{false};
constexpr char kEraseStatus[] =
    "\x1b"
    "8\x1b[J";

std::string utf8_of_latin1(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      out.push_back(static_cast<char>(0xc0 | (byte >> 6)));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3f)));
    }
  }
  return out;
}

void erase_status() {
  if (!status_shown.exchange(false)) return;
  std::fwrite(kEraseStatus, 1, sizeof kEraseStatus - 1, stdout);
}

// The first `width` - 1 characters of a Latin-1 text.
std::string cut_to(const std::string& latin1_text, size_t width) {
  return latin1_text.size() < width ? latin1_text : latin1_text.substr(0, width - 1);
}

}  // namespace

void console_follow_locale() {
  if (setlocale(LC_CTYPE, "") != nullptr) {
    utf8_console = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  }
  // Letter case and character classes stay those of the C locale.
  setlocale(LC_CTYPE, "C");
}

bool console_is_utf8() {
  return utf8_console;
}

void console_write_as_is(std::string_view bytes) {
  erase_status();
  // A reader that went away must not end the run (SIGPIPE is ignored): the
  // files still get finished, so a failed console write is dropped.
  if (console_is_terminal() && needs_terminal_escapes(bytes, utf8_console)) {
    // Texts from outside (link targets, a server's words) never drive the
    // terminal; on a pipe and in files their bytes stay as they are.
    std::string shown = terminal_text(bytes, utf8_console);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
  } else {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  }
  if (bytes.empty()) return;
  line_open = bytes.back() != '\n';
  // A pipe or a file gets each line once it is complete, as a terminal does:
  // a reader (tee, cron, CI) follows the run, and an ending loses no line.
  if (!line_open) std::fflush(stdout);
}

void console_write(const std::string& bytes) {
  console_write_as_is(utf8_console ? utf8_of_latin1(bytes) : bytes);
}

size_t console_width() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col;
  return 80;
}

bool console_is_terminal() {
  static const bool kTerminal = isatty(STDOUT_FILENO) == 1;
  return kTerminal;
}

void console_show_status(const std::string& latin1_text) {
  if (!console_is_terminal()) return;
  // The status line must never wrap: a wrapped one could not be erased whole.
  std::string text = cut_to(latin1_text, console_width());
  if (utf8_console) text = utf8_of_latin1(text);
  static std::string shown_text;
  if (status_shown && text == shown_text) return;  // redrawn only when it changes
  shown_text = text;
  std::string drawn;
  if (status_shown) {
    drawn =
        "\x1b"
        "8";
  } else if (line_open) {
    // A line further down and back up: the room below exists before the
    // cursor is saved, so drawing there scrolls nothing.
    drawn =
        "\x1b"
        "D\x1b"
        "M\x1b"
        "7";
  } else {
    drawn =
        "\x1b"
        "7";
  }
  drawn += line_open ? "\x1b"
                       "D\r\x1b[K"
                     : "\r\x1b[K";
  drawn += text;
  std::fwrite(drawn.data(), 1, drawn.size(), stdout);
  status_shown = true;
  std::fflush(stdout);
}

bool console_line_open() {
  return line_open;
}

void console_flush() {
  std::fflush(stdout);
}

void console_clear() {
  if (!console_is_terminal()) return;
  erase_status();
  static constexpr char kClear[] = "\x1b[H\x1b[2J";
  std::fwrite(kClear, 1, sizeof kClear - 1, stdout);
  line_open = false;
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
  if (status_shown.exchange(false)) {
    (void)!write(STDOUT_FILENO, kEraseStatus, sizeof kEraseStatus - 1);
  }
  if (!modes_changed.exchange(false)) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

namespace {

// An ending never waits long on its console: a reader that stopped reading
// may hold the console's writer, or leave no room for one more byte.
constexpr std::chrono::milliseconds kEndingWriteLimit{500};

// Writes out what the console holds, unless another thread's write of it
// or a full reader keeps it past the limit.
void write_out_held_bytes() {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + kEndingWriteLimit;
  while (ftrylockfile(stdout) != 0) {
    if (Clock::now() >= deadline) return;
    poll(nullptr, 0, 10);
  }
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd fd{STDOUT_FILENO, POLLOUT, 0};
  if (poll(&fd, 1, static_cast<int>(std::max<int64_t>(0, left.count()))) == 1 &&
      (fd.revents & POLLOUT) != 0) {
    fflush_unlocked(stdout);
  }
  funlockfile(stdout);
}

}  // namespace

void console_finish_for_ending() {
  write_out_held_bytes();
  restore_terminal_now();
  // The shell's prompt comes next: on a terminal it starts on a line of its
  // own. A pipe or a file keeps the bytes as they were written.
  if (line_open && console_is_terminal()) (void)!write(STDOUT_FILENO, "\r\n", 2);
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
