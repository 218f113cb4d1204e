// stream_size -- the length of an open file, asked of the file system.
#include "platform/stream_size.h"

#include <sys/stat.h>

namespace platform {

// One fstat instead of seeking to the end and back: both programs ask for
// lengths several times per link.
uint64_t stream_size(std::FILE* stream) {
  std::fflush(stream);
  struct stat info;
  if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<uint64_t>(info.st_size);
}

}  // namespace platform
