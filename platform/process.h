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

/// How a child ended. Only `exited` is the child's own end, whose code
/// answers for what it was to do; every other end is this machine's or the
/// run's, and says nothing about that.
enum class ChildEnd {
  exited,       // by itself, with `code`
  killed,       // by signal `code` from outside (the OOM killer, a kill -9)
  not_started,  // no process, memory or descriptor left, or no program to run
  run_ending,   // the run ends or stops: it was not started, or ended by the run
};

struct ChildResult {
  ChildEnd end = ChildEnd::not_started;
  int code = 0;  // the exit code when exited, the signal when killed
};

/// Where and how a child works.
struct ChildPlace {
  int folder_fd = -1;       // the folder it starts in; -1: the current directory
  int output_fd = -1;       // its standard output; -1: ours
  bool null_input = false;  // /dev/null as its standard input

  // "NAME=value" entries added to this child's environment alone.
  std::vector<std::string> extra_environment;
};

/// Starts `program` with `arguments` (argv[1] on) and waits for it to end.
/// The child gets the standard streams only, no other descriptor, and in
/// its environment SIZETAGS_PARENT_PID, so that it can end with us (see
/// end_with_parent). Any thread may call it. The child is noted while it
/// runs, so that the run's ending ends it too (see run_ending.h); once the
/// run ends or stops, none is started.
ChildResult run_program(const std::string& program, const std::vector<std::string>& arguments,
                        const ChildPlace& place = {});

/// In a child started by run_program: from now on this process ends when the
/// thread that started it ends (a parent killed outright included), and at
/// once when that has happened already, by SIGTERM even if that was ignored
/// at our start. Does nothing in a process started otherwise. To be called
/// before take_ending_signals, so that the signal is taken.
void end_with_parent();

}  // namespace platform
