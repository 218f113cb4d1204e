// environment_setting -- a built-in setting, overridden for one run by the
// environment (the tests shorten time limits this way).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The positive whole number up to `highest` that the environment variable
/// `name` holds (digits only); `built_in` when it is missing or anything else.
uint64_t setting_from_environment(const char* name, uint64_t built_in, uint64_t highest);

/// The text the environment variable `name` holds; empty when it is missing.
std::string text_from_environment(const char* name);

}  // namespace platform
