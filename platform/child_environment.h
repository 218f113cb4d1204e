// child_environment -- the environment of one child: the run's own, with an
// entry of its own added.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// `base` (ended by a null pointer) with each of `extra` ("NAME=value") in
/// place of every entry of that name, or added when there is none; an entry
/// that is empty or has no "=" adds nothing. The pointers point into `base`
/// and `extra`, which must outlive the result.
std::vector<char*> environment_with(char* const* base, const std::vector<std::string>& extra);

}  // namespace platform
