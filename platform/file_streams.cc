// file_streams -- the stdio streams of the file table, opened with care.
#include "platform/file_streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_copy.h"
#include "platform/folder_listing.h"

namespace platform {

namespace {

// Takes over `fd`: a failed fdopen closes it, and a negative one gives nullptr, so callers can
// pass an open result unchecked.
std::FILE* stream_of(int fd, const char* mode) {
  if (fd < 0) return nullptr;
  std::FILE* stream = fdopen(fd, mode);
  if (stream == nullptr) close(fd);
  return stream;
}

}  // namespace

std::FILE* open_regular_stream(const std::string& path, bool writable) {
  return stream_of(open_regular_file(path, writable), writable ? "r+b" : "rb");
}

std::FILE* open_append_stream(const std::string& path) {
  // Made before the open, because it must compare the folder's stamp before a new entry alters it.
  FolderChange change(path);
  // O_NONBLOCK makes a FIFO without a reader fail at once instead of blocking here.
  int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  change.added(path);
  struct stat info;
  if (fstat(fd, &info) != 0) {
    close(fd);
    return nullptr;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    // Set after close, which may change errno itself.
    errno = refusal_of_file_type(info);
    return nullptr;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return stream_of(fd, "ab");
}

std::FILE* create_new_stream(const std::string& path) {
  FolderChange change(path);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd >= 0) change.added(path);
  return stream_of(fd, "w+b");
}

std::FILE* fresh_file_stream(FreshFile* file) {
  std::FILE* stream = fdopen(file->fd, "w+b");
  // Ownership passes only on success; otherwise the descriptor stays in `file` for
  // discard_fresh_file to close.
  if (stream != nullptr) file->fd = -1;
  return stream;
}

}  // namespace platform
