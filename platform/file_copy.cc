// file_copy -- copies, removals and line-end conversion done in-process.
#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/file_names.h"
#include "platform/folder_listing.h"
#include "platform/fresh_file.h"

namespace platform {

namespace {

constexpr size_t kChunk = 256 * 1024;
// Also the step of the buffered copy, so that a range copied onto itself
// moves as it always did, a chunk at a time from its start.
constexpr size_t kRangeChunk = 1024 * 1024;
constexpr size_t kKernelStep = 64 * 1024 * 1024;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Writes all of `data` at `offset`; gives the count written, or -1.
ssize_t pwrite_all(int fd, const char* data, size_t size, off_t offset) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return -1;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

int open_regular_file(const std::string& path, bool writable) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
  int flags = (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  int fd = open(path.c_str(), flags);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    int failure = errno;
    close(fd);
    errno = failure;
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    errno = refusal_of_file_type(info);
    return -1;
  }
  // The status flags are the ones just asked for, so none need reading.
  fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int refusal_of_file_type(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
}

bool is_readable_file(const std::string& path) {
  Fd fd(open_regular_file(path, false));
  return fd.ok();
}

namespace {

// Errors after which the copy goes on through a buffer: the kernel cannot
// copy between these files (other file systems, special files, overlap).
bool kernel_copy_unavailable(int error) {
  return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP ||
         error == EBADF || error == ETXTBSY;
}

enum class KernelCopy { finished, failed, unavailable };

// Copies through the kernel from the descriptors' own offsets to the end.
// Nothing at all to copy also counts as unavailable, since some file systems
// report their files that way; the buffered copy then has the last word.
KernelCopy kernel_append(int in, int out) {
  bool copied_any = false;
  while (true) {
    ssize_t n = copy_file_range(in, nullptr, out, nullptr, kKernelStep, 0);
    if (n > 0) {
      copied_any = true;
    } else if (n == 0) {
      return copied_any ? KernelCopy::finished : KernelCopy::unavailable;
    } else if (errno != EINTR) {
      return kernel_copy_unavailable(errno) ? KernelCopy::unavailable : KernelCopy::failed;
    }
  }
}

// The buffer is never filled in advance: a page only a few bytes long, or
// none, would otherwise pay for touching all of it.
bool append_from(int in, int out, std::unique_ptr<char[]>& buffer) {
  KernelCopy kernel = kernel_append(in, out);
  if (kernel != KernelCopy::unavailable) return kernel == KernelCopy::finished;
  if (!buffer) buffer.reset(new char[kChunk]);  // only where the kernel cannot copy
  while (true) {
    ssize_t n = read(in, buffer.get(), kChunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(out, buffer.get(), static_cast<size_t>(n))) return false;
  }
}

// Writes `size` bytes to `out` (room for twice as many) with a CR put
// before every LF that has none, and gives the count written. The spans
// between the LFs that need a CR go over whole, so a page that has CR LF
// already is copied in one piece per buffer.
size_t convert_with_crlf(const char* data, size_t size, bool* previous_was_cr, char* out) {
  const char* end = data + size;
  char* written = out;
  const char* span = data;
  for (const char* at = data; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    if (at == nullptr) break;
    bool cr_before = at > data ? at[-1] == '\r' : *previous_was_cr;
    if (cr_before) continue;
    std::memcpy(written, span, static_cast<size_t>(at - span));
    written += at - span;
    *written++ = '\r';
    span = at;  // the LF goes over with the next span
  }
  std::memcpy(written, span, static_cast<size_t>(end - span));
  written += end - span;
  *previous_was_cr = end[-1] == '\r';
  return static_cast<size_t>(written - out);
}

}  // namespace

bool copy_files(const std::vector<std::string>& sources, const std::string& destination,
                std::string* error) {
  std::vector<int> inputs;
  for (const std::string& source : sources) {
    int fd = open_regular_file(source, false);
    if (fd < 0) {
      *error = source + ": " + std::strerror(errno);
      for (int opened : inputs) close(opened);
      return false;
    }
    inputs.push_back(fd);
  }
  ScopedFreshFile out;
  bool ok = out.create(destination, error);
  std::unique_ptr<char[]> buffer;
  for (int in : inputs) {
    if (ok && !append_from(in, out.fd(), buffer)) {
      *error = destination + ": " + std::strerror(errno);
      ok = false;
    }
    close(in);
  }
  return ok && out.publish(error);
}

uint64_t copy_stream_range(std::FILE* from, uint64_t from_offset, uint64_t count, std::FILE* to,
                           uint64_t to_offset) {
  std::fflush(from);
  std::fflush(to);
  int in = fileno(from), out = fileno(to);
  auto in_at = static_cast<off_t>(from_offset), out_at = static_cast<off_t>(to_offset);
  uint64_t copied = 0;
  while (copied < count) {  // the kernel's copy moves in_at and out_at on
    size_t step = static_cast<size_t>(std::min<uint64_t>(count - copied, kKernelStep));
    ssize_t n = copy_file_range(in, &in_at, out, &out_at, step, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 && copied > 0) return copied;
    if (n < 0 && !kernel_copy_unavailable(errno)) return copied;
    if (n <= 0) break;
    copied += static_cast<uint64_t>(n);
  }
  // Not filled in advance, like the buffer of append_from.
  std::unique_ptr<char[]> buffer(copied < count ? new char[kRangeChunk] : nullptr);
  while (copied < count) {
    size_t step = static_cast<size_t>(std::min<uint64_t>(count - copied, kRangeChunk));
    ssize_t n = pread(in, buffer.get(), step, in_at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || pwrite_all(out, buffer.get(), static_cast<size_t>(n), out_at) != n) break;
    in_at += n;
    out_at += n;
    copied += static_cast<uint64_t>(n);
  }
  return copied;
}

namespace {

// unlink() never removes a directory, so nothing needs asking first; only a
// failed removal is looked at. True when no file of that name is left.
bool unlinked(const std::string& path) {
  FolderChange change(path);
  if (unlink(path.c_str()) == 0 || errno == ENOENT) {
    change.removed(path);
    return true;
  }
  struct stat info;
  return lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode);
}

}  // namespace

void remove_file(const std::string& path) {
  unlinked(path);
}

bool remove_every_spelling(const std::string& name) {
  bool gone = true;
  for (const std::string& spelling : spellings_of(name)) gone = unlinked(spelling) && gone;
  return gone;
}

bool convert_to_crlf(const std::string& source, const std::string& destination, std::string* error,
                     const std::function<void(std::string_view)>& converted_bytes) {
  if (!remove_every_spelling(destination)) {
    *error = destination + ": " + std::strerror(errno);
    return false;
  }
  Fd in(open_regular_file(source, false));
  if (!in.ok()) {
    *error = source + ": " + std::strerror(errno);
    return false;
  }
  ScopedFreshFile out;
  if (!out.create(destination, error)) return false;
  std::unique_ptr<char[]> buffer(new char[kChunk]);
  std::unique_ptr<char[]> converted(new char[2 * kChunk]);
  bool previous_was_cr = false;
  while (true) {
    ssize_t n = read(in.get(), buffer.get(), kChunk);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return out.publish(error);
    size_t size = 0;
    if (n > 0) {
      size = convert_with_crlf(buffer.get(), static_cast<size_t>(n), &previous_was_cr,
                               converted.get());
    }
    if (n < 0 || !write_all(out.fd(), converted.get(), size)) {
      *error = (n < 0 ? source : destination) + ": " + std::strerror(errno);
      return false;
    }
    if (converted_bytes) converted_bytes(std::string_view(converted.get(), size));
  }
}

}  // namespace platform
