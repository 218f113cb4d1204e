// run_context -- the command line, child programs, the clock and the exit.
#include "common/run_context.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include "common/file_table.h"
#include "platform/process.h"

namespace common {

// Gives a program its joined arguments, child programs, clock texts and exit. Programs are looked
// up through one cache that program_available and run_program share, and both starting a child and
// ending the run flush the open files first.
std::string joined_arguments(int argc, char** argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

const std::string& program_location(const std::string& name) {
  static std::map<std::string, std::string> found;
  auto known = found.find(name);
  // A failed search is stored too, as an empty path, so it is not repeated. Map entries stay in
  // place as others are added, which keeps returned references valid.
  if (known == found.end()) known = found.emplace(name, platform::find_program(name)).first;
  return known->second;
}

bool program_available(const std::string& name) {
  return !program_location(name).empty();
}

bool run_program(const std::string& name, const std::vector<std::string>& arguments) {
  flush_all_files();
  const std::string& program = program_location(name);
  return !program.empty() && platform::run_program(program, arguments) != platform::kNotStarted;
}

namespace {

std::string format_now(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The longer of the two formats gives 10 characters plus the terminator.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &local);
  return buffer;
}

}  // namespace

std::string date_text() {
  return format_now("%m-%d-%Y");
}

std::string time_text() {
  return format_now("%H:%M:%S");
}

void end_program(int exit_code) {
  close_all_files();
  flush_all_files();
  std::exit(exit_code);
}

}  // namespace common
