// console_page_text -- the page's own bytes (link targets, the placeholder)
// as the console shows them.
#pragma once

#include <string>
#include <string_view>

#include "annotator/page_encoding.h"

namespace annotator {

/// `bytes` of a page in `encoding` as a console in UTF-8 (`utf8_console`) or
/// in any other encoding shows them: for a UTF-8 console, read as the request
/// forms read them (an undeclared page's bytes as UTF-8 when they are valid
/// UTF-8, else as windows-1252) and written in UTF-8; for any other console,
/// as they are.
std::string page_text_for_console(std::string_view bytes, PageEncoding encoding, bool utf8_console);

/// Prints `bytes` of the page on the console, made fit for it as above.
void print_page_text(std::string_view bytes, PageEncoding encoding);

}  // namespace annotator
