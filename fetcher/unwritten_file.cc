// unwritten_file -- the report of a result file that could not be written.
#include "fetcher/unwritten_file.h"

#include "common/file_table.h"

namespace fetcher {

bool report_unwritten_file(int number, const std::string& name) {
  common::abandon_file(number);
  common::delete_file(name);
  common::print_line(common::kConsole, "Error: the file " + name + " could not be written.");
  return false;
}

}  // namespace fetcher
