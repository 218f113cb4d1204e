// environment_setting -- a built-in setting, overridden by the environment.
#include "platform/environment_setting.h"

#include <cstdlib>

namespace platform {

uint64_t setting_from_environment(const char* name, uint64_t built_in, uint64_t highest) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text < '0' || *text > '9') return built_in;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || value == 0 || value > highest) return built_in;
  return value;
}

std::string text_from_environment(const char* name) {
  const char* text = std::getenv(name);
  return text == nullptr ? std::string() : std::string(text);
}

}  // namespace platform
