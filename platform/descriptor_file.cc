// descriptor_file -- reading and writing an open file by its descriptor.
#include "platform/descriptor_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Reads an open file at explicit offsets with pread, so the descriptor's own position is neither
// used nor moved, while write_all_bytes writes at that position and advances it. descriptor_reader
// hands its descriptor to the reader, which closes it when destroyed, so the caller must not. The
// length is measured once, at construction, and stays 0 if fstat fails.
class DescriptorReader : public FolderReader {
 public:
  explicit DescriptorReader(int fd) : fd_(fd) {
    struct stat info;
    if (fstat(fd_, &info) == 0) length_ = static_cast<uint64_t>(info.st_size);
  }
  ~DescriptorReader() override { close(fd_); }
  DescriptorReader(const DescriptorReader&) = delete;
  DescriptorReader& operator=(const DescriptorReader&) = delete;

  uint64_t length() const override { return length_; }
  std::string read_at(uint64_t offset, size_t count) override {
    std::string bytes(count, '\0');
    size_t done = 0;
    while (done < count) {
      ssize_t n = pread(fd_, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      // End of file and a real error both stop here; the caller sees only a shorter string.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
  }

 private:
  int fd_;
  uint64_t length_ = 0;
};

}  // namespace

bool write_all_bytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // After a short write, say 4 of 10 bytes, the next turn offers the remaining 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void close_descriptor(int fd) {
  if (fd >= 0) close(fd);
}

std::unique_ptr<FolderReader> descriptor_reader(int fd) {
  if (fd < 0) return nullptr;
  return std::make_unique<DescriptorReader>(fd);
}

}  // namespace platform
