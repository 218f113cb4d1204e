// process -- child programs started directly, with an exact argument vector.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

/// The longest single argument the system passes to a program (its
/// terminating NUL not counted); a longer one makes the start fail.
constexpr size_t kLongestArgument = 128 * 1024 - 1;

/// Where a program of the system lives: beside the running executable first,
/// then on PATH (never the current directory); empty when it is not found.
std::string find_program(const std::string& name);

/// Starts `program` with `arguments` (argv[1] on) and waits for it to end.
/// The child gets the standard streams only, no other descriptor. Returns
/// its exit code, or -1 when it could not be started or was killed.
int run_program(const std::string& program, const std::vector<std::string>& arguments);

/// Ends the child run_program is waiting for, if any: SIGTERM, a short wait,
/// then SIGKILL. Safe in a signal handler.
void end_running_child_now();

}  // namespace platform
