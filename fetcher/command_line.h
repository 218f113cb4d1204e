// command_line -- the request method option and the quiet marker.
#pragma once

#include <string>

#include "fetcher/fetch_run.h"

namespace fetcher {

struct CommandLine {
  RequestMethod method = RequestMethod::get;
  bool quiet = false;
  std::string argument_text;  // the rest: "URL [filename]"
};

/// "-head " or "-get " (letter case ignored) chooses the method and is cut
/// as typed; then "===" right at the start selects quiet mode and is cut.
CommandLine read_command_line(const std::string& joined_arguments);

}  // namespace fetcher
