// standard_streams -- descriptors 0, 1 and 2 always lead somewhere harmless.
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void open_missing_standard_streams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    // open() takes the lowest free descriptor, which is this one.
    int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);
  }
}

}  // namespace platform
