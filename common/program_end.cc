// program_end -- how a program ends, keeping what it wrote.
#include "common/program_end.h"

#include <cstdlib>

#include "common/file_table.h"

namespace common {

void end_program(int exit_code) {
  close_all_files();
  flush_all_files();
  std::exit(exit_code);
}

}  // namespace common
