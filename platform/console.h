// console -- the terminal the programs talk to: bytes out, a clear, a wait.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Reads the locale's character set (LC_ALL, LC_CTYPE, LANG) once, at the
/// start: on a UTF-8 locale the program's own texts go out in UTF-8. The
/// program itself keeps the C locale.
void console_follow_locale();

/// True when the locale read by console_follow_locale is UTF-8.
bool console_is_utf8();

/// Writes a text of the program's own, in Latin-1, to standard output: as it
/// is, or in UTF-8 on a UTF-8 locale. A status line shown is erased first.
void console_write(const std::string& bytes);

/// Writes bytes that are in the console's encoding already (names from the
/// command line, a page's text made fit for the console, a child's output).
/// Bytes that end a line go out at once, on a pipe or in a file too. On a
/// terminal, control bytes are shown escaped (see terminal_text.h); only
/// console_clear and the status line drive it.
void console_write_as_is(std::string_view bytes);
void console_flush();

/// Shows `latin1_text`, cut to the terminal's width, on one line below the
/// last console line, in place of the status line shown before; only when
/// standard output is a terminal. The next console write erases it.
void console_show_status(const std::string& latin1_text);

/// The terminal's width in columns; 80 when standard output is none or does
/// not say.
size_t console_width();

/// True when standard output is a terminal, so that a status line can show.
bool console_is_terminal();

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

/// Puts back the terminal modes a running wait changed and erases a status
/// line shown; any thread may call it, beside the wait's own.
void restore_terminal_now();

/// For a run ended by a signal, from its ending thread: writes out what the
/// console holds (unless that cannot be done within half a second), puts the
/// terminal back as restore_terminal_now does, and on a terminal ends a line
/// left open, so that the shell's prompt starts on a line of its own.
void console_finish_for_ending();

}  // namespace platform
