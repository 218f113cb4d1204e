// named_parent -- the run that started this process, as it named itself.
#pragma once

namespace platform {

/// The variable a run sets in its children's environment to its own pid.
constexpr const char* kParentPidVariable = "SIZETAGS_PARENT_PID";

/// The pid that kParentPidVariable names (digits only, above 0); 0 when it
/// is not set or names none.
long named_parent_pid();

}  // namespace platform
