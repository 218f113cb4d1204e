// system_program -- programs of the system, found once and run with exact arguments.
#include "common/system_program.h"

#include <map>

#include "common/file_table.h"

namespace common {

// Looks programs up by name and starts them. run_program and program_available both go through
// program_location, which keeps each result, an empty one for a missing program included, so a
// name is searched for once.
const std::string& program_location(const std::string& name) {
  static std::map<std::string, std::string> found;
  auto known = found.find(name);
  if (known == found.end()) known = found.emplace(name, platform::find_program(name)).first;
  return known->second;
}

bool program_available(const std::string& name) {
  return !program_location(name).empty();
}

platform::ChildResult run_program(const std::string& name,
                                  const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& extra_environment) {
  // Comes before the lookup, so files are flushed even when nothing is started.
  flush_all_files();
  const std::string& program = program_location(name);
  if (program.empty()) return {platform::ChildEnd::not_started, 0};
  platform::ChildPlace place;
  place.extra_environment = extra_environment;
  return platform::run_program(program, arguments, place);
}

}  // namespace common
