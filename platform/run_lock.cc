// run_lock -- one run at a time in a folder, by an advisory lock on a file.
#include "platform/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_names.h"
#include "platform/folder_listing.h"

namespace platform {

namespace {

// Kept open for the whole run; closing it would end the lock.
int lock_descriptor = -1;

// Read-only and without blocking: the lock file's content is never touched,
// and a FIFO or device planted under its name cannot hold the open.
bool open_lock_file(const std::string& name, std::string* err) {
  if (lock_descriptor >= 0) return true;
  std::string path = resolve_name(name);
  FolderChange change(path);
  lock_descriptor =
      open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (lock_descriptor >= 0) change.added(path);
  if (lock_descriptor < 0) {
    *err = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

LockResult take_run_lock(const std::string& name, bool wait, std::string* err) {
  if (!open_lock_file(name, err)) return LockResult::unavailable;
  while (flock(lock_descriptor, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK && !wait) return LockResult::busy;
    *err = name + ": " + std::strerror(errno);
    return LockResult::unavailable;
  }
  return LockResult::taken;
}

}  // namespace platform
