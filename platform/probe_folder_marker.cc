// probe_folder_marker -- the note in each probe folder naming the run that
// made it, so that the sweep takes a folder only once that run is gone.
#include "platform/probe_folder_marker.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>

#include "platform/descriptor_file.h"

namespace platform {

namespace {

constexpr size_t kLongestMarker = 256;

std::string read_small_file(int at, const char* name) {
  int fd = openat(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "";
  char buffer[kLongestMarker];
  ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : "";
}

std::string boot_id() {
  std::string id = read_small_file(AT_FDCWD, "/proc/sys/kernel/random/boot_id");
  return id.substr(0, id.find('\n'));
}

// The process's start in clock ticks after boot (field 22 of its stat line,
// the 20th after the name, which may hold blanks and parentheses); empty
// when there is no such process.
std::string start_of(const std::string& pid) {
  std::string stat = read_small_file(AT_FDCWD, ("/proc/" + pid + "/stat").c_str());
  size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return "";
  std::istringstream fields(stat.substr(name_end + 1));
  std::string field;
  for (int i = 0; i < 20 && fields >> field; ++i) {
  }
  return fields ? field : "";
}

}  // namespace

std::string this_run_marker() {
  std::string pid = std::to_string(getpid());
  return boot_id() + " " + pid + " " + start_of(pid) + "\n";
}

bool mark_probe_folder(int folder_fd) {
  int fd = openat(folder_fd, kProbeFolderMarker,
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = write_all_bytes(fd, this_run_marker());
  return close(fd) == 0 && written;
}

bool marked_by_a_gone_run(const std::string& folder) {
  int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (at < 0) return false;
  std::string marker = read_small_file(at, kProbeFolderMarker);
  close(at);
  std::istringstream fields(marker);
  std::string boot, pid, start;
  if (!(fields >> boot >> pid >> start) ||
      pid.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  return boot != boot_id() || start_of(pid) != start;
}

}  // namespace platform
