// info_request -- whether a program was asked only for its usage or version.
#include "common/info_request.h"

#include <string>
#include <string_view>

#include "common/file_table.h"

namespace common {

// Recognises a lone help or version argument by exact match, and prints a text to the console line
// by line, flushing at the end.
InfoRequest info_request(int argc, char** argv) {
  if (argc != 2) return InfoRequest::none;
  std::string_view argument = argv[1];
  if (argument == "--help" || argument == "-h") return InfoRequest::usage;
  if (argument == "--version") return InfoRequest::version;
  return InfoRequest::none;
}

void print_info(const char* text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    print_line(kConsole, std::string(rest.substr(0, end)));
    // No LF was left, so this was the last line; a text ending in LF leaves the loop through its
    // condition instead.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  flush_all_files();
}

}  // namespace common
