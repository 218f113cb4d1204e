// process -- child programs started directly, with an exact argument vector.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// Where a program of the system lives: beside the running executable first,
/// then on PATH (never the current directory); empty when it is not found.
std::string find_program(const std::string& name);

/// Starts `program` with `arguments` (argv[1] on) and waits for it to end.
/// Returns its exit code, or -1 when it could not be started or was killed.
int run_program(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace platform
