// console_page_text -- the page's own bytes (link targets, the placeholder)
// as the console shows them.
#pragma once

#include <functional>
#include <string_view>

#include "annotator/page_encoding.h"

namespace annotator {

/// Hands `bytes` of a page in `encoding` to `write`, in pieces, as a console
/// in UTF-8 (`utf8_console`) or in any other encoding shows them: for a UTF-8
/// console, read as the request forms read them (an undeclared page's bytes
/// as UTF-8 when they are valid UTF-8, else as windows-1252) and written in
/// UTF-8; for any other console, as they are.
void write_page_text(std::string_view bytes, PageEncoding encoding, bool utf8_console,
                     const std::function<void(std::string_view)>& write);

/// Prints `bytes` of the page on the console, made fit for it as above.
void print_page_text(std::string_view bytes, PageEncoding encoding);

}  // namespace annotator
