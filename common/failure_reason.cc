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
  if (failure == 0) return std::string();
  // The system's text for it ("No such device") would send the user looking
  // for a missing device where a link leads to /dev/null or a pipe.
  if (failure == ENODEV) return "keine gew\xf6hnliche Datei, sondern ein Ger\xe4t oder eine Pipe";
  return std::string(std::strerror(failure));
}

bool failure_was_refused_folder() {
  int failure = last_failure;
  return failure == EACCES || failure == EPERM || failure == EROFS;
}

}  // namespace common
