// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#pragma once

#include <string>

namespace platform {

/// Writes the bytes as they are to standard output.
void console_write(const std::string& bytes);
void console_flush();

/// True when the last bytes written by console_write did not end a line.
bool console_line_open();

/// Clears the screen, only when standard output is a terminal.
void console_clear();

/// Waits up to `milliseconds` (-1: without limit), ending early on a key press
/// on a terminal, or on any byte or the end of input when standard input is
/// not a terminal. A wait without limit ends at once when no key can come.
/// The terminal's modes are changed only when this process is in the
/// terminal's foreground group; in the background the wait only waits.
void timed_wait(int milliseconds);

/// Puts back the terminal modes a running wait changed; any thread may call
/// it, beside the wait's own.
void restore_terminal_now();

}  // namespace platform
