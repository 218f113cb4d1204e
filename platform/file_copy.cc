// file_copy -- copies, removals and line-end conversion done in-process.
#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr size_t kChunk = 256 * 1024;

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

// Opens a regular file for reading; directories are refused like missing files.
int open_source(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    errno = EISDIR;
    return -1;
  }
  return fd;
}

bool append_from(int in, int out, std::string& buffer) {
  while (true) {
    ssize_t n = read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(out, buffer.data(), static_cast<size_t>(n))) return false;
  }
}

}  // namespace

bool copy_files(const std::vector<std::string>& sources, const std::string& destination,
                std::string* error) {
  std::vector<int> inputs;
  for (const std::string& source : sources) {
    int fd = open_source(source);
    if (fd < 0) {
      *error = source + ": " + std::strerror(errno);
      for (int opened : inputs) close(opened);
      return false;
    }
    inputs.push_back(fd);
  }
  // Write beside the destination and rename, so a failed copy never leaves
  // half a file in its place.
  std::string temporary = destination + ".partial";
  Fd out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  bool ok = out.ok();
  std::string buffer(kChunk, '\0');
  for (int in : inputs) {
    ok = ok && append_from(in, out.get(), buffer);
    close(in);
  }
  if (ok) ok = rename(temporary.c_str(), destination.c_str()) == 0;
  if (!ok) {
    *error = destination + ": " + std::strerror(errno);
    unlink(temporary.c_str());
  }
  return ok;
}

void remove_file(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
  unlink(path.c_str());
}

bool convert_to_crlf(const std::string& source, const std::string& destination) {
  remove_file(destination);
  Fd in(open_source(source));
  if (!in.ok()) return false;
  Fd out(open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.ok()) return false;
  std::string buffer(kChunk, '\0');
  std::string converted;
  bool previous_was_cr = false;
  while (true) {
    ssize_t n = read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    converted.clear();
    for (ssize_t i = 0; i < n; ++i) {
      char c = buffer[static_cast<size_t>(i)];
      if (c == '\n' && !previous_was_cr) converted.push_back('\r');
      converted.push_back(c);
      previous_was_cr = c == '\r';
    }
    if (!write_all(out.get(), converted.data(), converted.size())) return false;
  }
}

}  // namespace platform
