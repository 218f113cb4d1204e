// side_process -- work done in a forked process, in a private folder of its own.
//
// Each side process gets a fresh folder inside the current one, works there
// with /dev/null as its input and a file of that folder as its output, and
// sends back the bytes its work returns. Its folder stays until the caller
// removes it; every folder and process still there when the run ends by a
// signal is removed and ended with it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct SideProcess {
  pid_t pid = 0;
  int result_fd = -1;  // the pipe its result comes through
  std::string folder;  // its private folder, a plain name in the current folder
  std::string result;  // the bytes received so far
  bool finished = false;
};

/// Makes a private folder and forks a process that enters it, takes
/// /dev/null as standard input and `console_file` (in the folder) as standard
/// output, runs `work` and sends back what it returns. False, with a reason,
/// when the folder or the process could not be made.
bool start_side_process(const std::function<std::string()>& work, const std::string& console_file,
                        SideProcess* process, std::string* err);

/// Takes what the unfinished processes of `processes` have sent, waiting up
/// to `timeout_ms` for something to come; a process whose result is complete
/// is reaped and marked finished.
void collect_side_results(const std::vector<SideProcess*>& processes, int timeout_ms);

/// Moves every entry of `folder` except `kept` into the current folder,
/// replacing entries of the same names.
void move_folder_entries_here(const std::string& folder, const std::string& kept);

/// Removes `folder` and the files in it, ending its process first if it
/// still runs.
void remove_side_process(SideProcess* process);

/// Ends every side process still running and removes every side folder.
/// Safe in a signal handler.
void end_side_processes_now();

}  // namespace platform
