// system_program -- programs of the system, found once and run with exact arguments.
#pragma once

#include <string>
#include <vector>

#include "platform/process.h"

namespace common {

/// True when a program of the system is found beside this one, else on PATH.
/// It is looked for once per run.
bool program_available(const std::string& name);

/// Where that program is; empty when it is not found.
const std::string& program_location(const std::string& name);

/// Starts a program of the system (found as above) with exactly these
/// arguments and waits for it: how it ended, not started when it is not
/// found. `extra_environment` ("NAME=value" entries) is added to its
/// environment alone.
platform::ChildResult run_program(const std::string& name,
                                  const std::vector<std::string>& arguments,
                                  const std::vector<std::string>& extra_environment = {});

}  // namespace common
