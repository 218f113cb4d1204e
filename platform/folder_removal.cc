// folder_removal -- a folder of plain files removed with everything in it.
#include "platform/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// A probe may still write in its folder while the run ends; a few rounds
// take what it wrote meanwhile.
constexpr int kRounds = 20;

void remove_files_of(const char* folder) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return;
  }
  while (dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
    if (!dots) unlinkat(fd, name, 0);
  }
  closedir(dir);
}

}  // namespace

void remove_folder_of_files(const char* folder) {
  for (int round = 0; round < kRounds; ++round) {
    remove_files_of(folder);
    if (rmdir(folder) == 0 || errno != ENOTEMPTY) return;
  }
}

}  // namespace platform
