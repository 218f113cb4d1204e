// command_line -- the request method option and the quiet marker.
#include "fetcher/command_line.h"

#include "common/text.h"

namespace fetcher {

// Options are matched on a lower-cased copy but cut from the original, so the URL keeps its letter
// case.
CommandLine read_command_line(const std::string& joined_arguments) {
  CommandLine line;
  std::string lower = common::lower_cased(joined_arguments);
  if (common::left_part(lower, 6) == "-head ") {
    line.method = RequestMethod::head;
    line.argument_text = common::part(joined_arguments, 7);
  } else if (common::left_part(lower, 5) == "-get ") {
    line.method = RequestMethod::get;
    line.argument_text = common::part(joined_arguments, 6);
  } else {
    line.argument_text = joined_arguments;
  }
  // Tested after the option is cut, so "-head ===h/x" is quiet, while "===-head h/x" leaves "-head
  // h/x" as the argument.
  if (common::left_part(line.argument_text, 3) == "===") {
    line.quiet = true;
    line.argument_text = common::part(line.argument_text, 4);
  }
  return line;
}

}  // namespace fetcher
