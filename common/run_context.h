// run_context -- the command line, child programs, the clock and the exit.
#pragma once

#include <string>
#include <vector>

namespace common {

/// All arguments after the program name joined with single blanks.
std::string joined_arguments(int argc, char** argv);

/// True when a program of the system is found beside this one, else on PATH.
/// It is looked for once per run.
bool program_available(const std::string& name);

/// Where that program is; empty when it is not found.
const std::string& program_location(const std::string& name);

/// Starts a program of the system (found as above) with exactly these
/// arguments and waits for it; its exit code is not reported. False when it
/// is not found or the system could not start it.
bool run_program(const std::string& name, const std::vector<std::string>& arguments);

/// Local date as MM-DD-YYYY and local time as HH:MM:SS.
std::string date_text();
std::string time_text();

/// Ends the program at once, keeping everything written to open files.
[[noreturn]] void end_program(int exit_code);

}  // namespace common
