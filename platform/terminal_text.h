// terminal_text -- text from outside made fit for a terminal: none of its
// bytes can move the cursor, clear the screen, set a title or ring the bell.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// True when `bytes`, in the console's encoding (UTF-8 when `utf8_console`),
/// hold a byte that terminal_text would escape.
bool needs_terminal_escapes(std::string_view bytes, bool utf8_console);

/// `bytes` with every control written as %XX, as a URL escapes it: the C0
/// controls, DEL, a CR that does not end a line, and on a UTF-8 console the
/// C1 controls (U+0080 to U+009F, each of its two bytes). Line ends (LF,
/// CR LF) and tabs stay: they only end a line or move to the next column.
std::string terminal_text(std::string_view bytes, bool utf8_console);

}  // namespace platform
