// named_parent -- the run that started this process, as it named itself.
#include "platform/named_parent.h"

#include <cstdlib>

namespace platform {

long named_parent_pid() {
  const char* parent = std::getenv(kParentPidVariable);
  if (parent == nullptr) return 0;
  char* end = nullptr;
  long named = std::strtol(parent, &end, 10);
  return end != parent && *end == '\0' && named > 0 ? named : 0;
}

}  // namespace platform
