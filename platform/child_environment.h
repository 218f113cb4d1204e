// child_environment -- the environment of one child: the run's own, with an
// entry of its own added.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// `base` (ended by a null pointer) with `extra` ("NAME=value") in place of
/// every entry of that name, or added when there is none; `base` as it is
/// when `extra` is empty or has no "=". The pointers point into `base` and
/// `extra`, which must outlive the result.
std::vector<char*> environment_with(char* const* base, const std::string& extra);

}  // namespace platform
