// info_request -- whether a program was asked only for its usage or version.
#pragma once

namespace common {

enum class InfoRequest { none, usage, version };

/// The request of a command line that is exactly one of "--help", "-h" or
/// "--version"; every other command line (a page named "-x.htm" included) is
/// no request and is read as always.
InfoRequest info_request(int argc, char** argv);

/// Prints `text` (lines apart by LF) to the console with CR LF line ends and
/// flushes it.
void print_info(const char* text);

}  // namespace common
