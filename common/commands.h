// commands -- the fixed commands both programs once handed to a command
// interpreter, each carried out in-process with the same file effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/ftp_command.h"

namespace common {

/// "copy <page> sizetags.dat >nul": a byte-exact work copy, messages discarded.
/// A missing page leaves sizetags.dat absent. False only when the page could
/// be read but sizetags.dat could not be written.
bool copy_page_to_work_copy(const std::string& page_name);

/// "call unix2dos.exe sizetags.dat /q": unix2dos.out gets the work copy with
/// CR LF line ends. False when unix2dos.out could not be written; no earlier
/// unix2dos.out is left then. `converted`, when given, sees unix2dos.out's
/// bytes piece by piece in order as they are written.
bool convert_work_copy_line_ends(const std::function<void(std::string_view)>& converted = nullptr);

/// "copy sizetags.nul + <page> <page>.bytes /b": the destination holds the
/// empty SIZETAGS.NUL followed by the page; the outcome shows on the console.
/// The copy is made in the current directory even when the page lies elsewhere.
/// False when it failed.
bool copy_page_to_bytes_file(const std::string& page_name);

/// "copy pagefetch.dummy pagefetch.original >nul": silent byte-exact copy.
void copy_first_response();

}  // namespace common
