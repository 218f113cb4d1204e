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

/// What run_program gives when the child could not be started at all: a
/// fault of this machine, not an answer about what the child was to do.
constexpr int kNotStarted = -2;

/// Where and how a child works.
struct ChildPlace {
  int folder_fd = -1;       // the folder it starts in; -1: the current directory
  int output_fd = -1;       // its standard output; -1: ours
  bool null_input = false;  // /dev/null as its standard input
};

/// Starts `program` with `arguments` (argv[1] on) and waits for it to end.
/// The child gets the standard streams only, no other descriptor, and in
/// its environment SIZETAGS_PARENT_PID, so that it can end with us (see
/// end_with_parent). Returns its exit code, kNotStarted when the system
/// could not start it (no process, memory or descriptor left, or a program
/// that cannot be run), or -1 when it was killed or the run is ending. Any
/// thread may call it.
int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const ChildPlace& place = {});

/// Ends every child run_program is waiting for: SIGTERM, a short wait, then
/// SIGKILL; from then on run_program starts none. Safe in a signal handler.
void end_running_children_now();

/// True once end_running_children_now has begun.
bool run_is_ending();

/// In a child started by run_program: from now on this process ends when the
/// thread that started it ends (a parent killed outright included), and at
/// once when that has happened already. Does nothing in a process started
/// otherwise.
void end_with_parent();

}  // namespace platform
