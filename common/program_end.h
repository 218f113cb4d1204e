// program_end -- how a program ends, keeping what it wrote.
#pragma once

namespace common {

/// Ends the program at once, keeping everything written to open files.
[[noreturn]] void end_program(int exit_code);

}  // namespace common
