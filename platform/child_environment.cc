// child_environment -- the environment of one child: the run's own, with an
// entry of its own added.
#include "platform/child_environment.h"

#include <cstring>

namespace platform {

namespace {

bool replaced_by(const char* entry, const std::vector<std::string>& extra) {
  for (const std::string& own : extra) {
    size_t name_length = own.find('=');
    if (name_length != std::string::npos && std::strncmp(entry, own.c_str(), name_length + 1) == 0)
      return true;
  }
  return false;
}

}  // namespace

std::vector<char*> environment_with(char* const* base, const std::vector<std::string>& extra) {
  std::vector<char*> entries;
  for (char* const* entry = base; *entry != nullptr; ++entry) {
    if (!replaced_by(*entry, extra)) entries.push_back(*entry);
  }
  for (const std::string& own : extra) {
    if (own.find('=') != std::string::npos) entries.push_back(const_cast<char*>(own.c_str()));
  }
  entries.push_back(nullptr);
  return entries;
}

}  // namespace platform
