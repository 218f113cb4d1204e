// failure_reason -- the system's reason for the last file operation that
// failed, so that a run that stops can say why.
#include "common/failure_reason.h"

#include <cerrno>
#include <cstring>

namespace common {

namespace {

int last_failure = 0;

}  // namespace

void note_failure() {
  if (errno != 0) last_failure = errno;
}

std::string failure_reason() {
  return last_failure == 0 ? std::string() : std::string(std::strerror(last_failure));
}

bool failure_was_refused_folder() {
  return last_failure == EACCES || last_failure == EPERM || last_failure == EROFS;
}

}  // namespace common
