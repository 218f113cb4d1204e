// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#pragma once

#include <string>

namespace platform {

/// Writes the bytes as they are to standard output.
void console_write(const std::string& bytes);
void console_flush();

/// Clears the screen, only when standard output is a terminal.
void console_clear();

/// Waits up to `milliseconds` (-1: without limit), ending early on a key press
/// on a terminal, or on any byte or the end of input when standard input is
/// not a terminal. A wait without limit ends at once when no key can come.
void timed_wait(int milliseconds);

}  // namespace platform
