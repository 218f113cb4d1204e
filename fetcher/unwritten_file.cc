// unwritten_file -- the report of a result file that could not be written.
#include "fetcher/unwritten_file.h"

#include "common/exchange_files.h"
#include "common/file_table.h"

namespace fetcher {

namespace {

bool a_file_went_unwritten = false;

}  // namespace

bool report_unwritten_file(int number, const std::string& name) {
  a_file_went_unwritten = true;
  common::abandon_file(number);
  common::delete_file(name);
  common::print_line(common::kConsole, "Error: the file " + name + " could not be written.");
  return false;
}

int exit_code_after_writes(int exit_code) {
  return a_file_went_unwritten ? common::kFetcherUnwrittenExit : exit_code;
}

}  // namespace fetcher
