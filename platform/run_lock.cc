// run_lock -- one run at a time in a folder, by an advisory lock on the folder itself.
#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_copy.h"
#include "platform/file_names.h"

namespace platform {

namespace {

// Kept open for the whole run; closing it would end the lock.
int lock_descriptor = -1;

}  // namespace

LockResult take_folder_lock(bool wait, std::string* err) {
  if (lock_descriptor < 0) {
    lock_descriptor = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_descriptor < 0) {
      *err = std::strerror(errno);
      return LockResult::failed;
    }
  }
  while (flock(lock_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK && !wait) return LockResult::busy;
    if (errno == ENOLCK) return LockResult::no_locks;
    *err = std::strerror(errno);
    return LockResult::failed;
  }
  return LockResult::taken;
}

void remove_old_lock_file(const std::string& name) {
  for (const std::string& spelling : spellings_of(name)) {
    struct stat info;
    if (lstat(spelling.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0) {
      remove_file(spelling);
    }
  }
}

}  // namespace platform
