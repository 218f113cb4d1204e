// child_environment -- the environment of one child: the run's own, with an
// entry of its own added.
#include "platform/child_environment.h"

#include <cstring>

namespace platform {

std::vector<char*> environment_with(char* const* base, const std::string& extra) {
  std::vector<char*> entries;
  size_t name_length = extra.find('=');
  for (char* const* entry = base; *entry != nullptr; ++entry) {
    bool replaced = name_length != std::string::npos &&
                    std::strncmp(*entry, extra.c_str(), name_length + 1) == 0;
    if (!replaced) entries.push_back(*entry);
  }
  if (name_length != std::string::npos) entries.push_back(const_cast<char*>(extra.c_str()));
  entries.push_back(nullptr);
  return entries;
}

}  // namespace platform
