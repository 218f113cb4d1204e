// failure_reason -- the system's reason for the last file operation that
// failed, so that a run that stops can say why.
#include "common/failure_reason.h"

#include <atomic>
#include <cerrno>
#include <cstring>

namespace common {

namespace {

// Any thread may note a failure.
std::atomic<int> last_failure{0};

}  // namespace

// A failure that set no errno clears the reason: no line names an older,
// unrelated one.
void note_failure() {
  last_failure = errno;
}

std::string failure_reason() {
  int failure = last_failure;
  return failure == 0 ? std::string() : std::string(std::strerror(failure));
}

bool failure_was_refused_folder() {
  int failure = last_failure;
  return failure == EACCES || failure == EPERM || failure == EROFS;
}

}  // namespace common
