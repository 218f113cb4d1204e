// pool_room -- how many threads the machine's limits leave room for.
#include "platform/pool_room.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

// Each pool thread is one task and starts one child at a time.
constexpr long kTasksPerThread = 2;
// The annotating thread's own child, the name lookup threads of FTP
// sessions, and a margin for what the system starts in our name.
constexpr long kTasksKept = 4;
// A probe's folder, the child's console file, a result file read, an FTP
// session's two connections and its name lookup.
constexpr long kDescriptorsPerThread = 6;
// The run's own files, the lock and the annotating thread's probe.
constexpr long kDescriptorsKept = 16;

// The start of a small file of the system; empty when it cannot be read (no
// descriptor left, as a rule).
std::string start_of_file(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  char buffer[4096];
  ssize_t got = read(fd, buffer, sizeof buffer);
  close(fd);
  return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : "";
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

long room_left(long limit, long used, long kept, long per_thread) {
  return std::max(0L, (limit - used - kept) / per_thread);
}

long count_entries(const std::string& path) {
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return 0;
  long count = 0;
  while (dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(folder);
  return count;
}

// The tasks (threads of every process) running under our real user id.
long tasks_of_our_user() {
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return 0;
  long tasks = 0;
  while (dirent* entry = readdir(proc)) {
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    long uid = -1, threads = 0;
    for (const std::string& line :
         lines_of(start_of_file(std::string("/proc/") + entry->d_name + "/status"))) {
      if (line.rfind("Uid:", 0) == 0) uid = std::strtol(line.c_str() + 4, nullptr, 10);
      if (line.rfind("Threads:", 0) == 0) threads = std::strtol(line.c_str() + 8, nullptr, 10);
    }
    if (uid == static_cast<long>(getuid())) tasks += threads;
  }
  closedir(proc);
  return tasks;
}

long room_under_nproc() {
  rlimit limit{};
  // The limit does not hold for root.
  if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || getuid() == 0) {
    return LONG_MAX;
  }
  long most = static_cast<long>(std::min<rlim_t>(limit.rlim_cur, LONG_MAX));
  return room_left(most, tasks_of_our_user(), kTasksKept, kTasksPerThread);
}

long number_in_file(const std::string& path, long otherwise) {
  std::string text = start_of_file(path);
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str() && (*end == '\0' || *end == '\n') ? value : otherwise;
}

// Every cgroup from `path` up to the root of the hierarchy at `root`.
long room_in_cgroups(const std::string& root, std::string path) {
  long room = LONG_MAX;
  while (!path.empty() && path[0] == '/') {
    std::string folder = root + (path == "/" ? "" : path);
    long most = number_in_file(folder + "/pids.max", LONG_MAX);
    if (most != LONG_MAX) {
      long used = number_in_file(folder + "/pids.current", 0);
      room = std::min(room, room_left(most, used, kTasksKept, kTasksPerThread));
    }
    if (path == "/") break;
    size_t slash = path.rfind('/');
    path = slash == 0 ? "/" : path.substr(0, slash);
  }
  return room;
}

// Our cgroup and every cgroup above it may set pids.max: in the unified
// hierarchy ("0::/path") or in a pids hierarchy of its own ("4:pids:/path").
long room_under_pids_max() {
  long room = LONG_MAX;
  for (const std::string& line : lines_of(start_of_file("/proc/self/cgroup"))) {
    if (line.rfind("0::", 0) == 0) {
      room = std::min({room, room_in_cgroups("/sys/fs/cgroup", line.substr(3)),
                       room_in_cgroups("/sys/fs/cgroup/unified", line.substr(3))});
    }
    size_t pids = line.find(":pids:");
    if (pids != std::string::npos) {
      room = std::min(room, room_in_cgroups("/sys/fs/cgroup/pids", line.substr(pids + 6)));
    }
  }
  return room;
}

long room_under_nofile() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return LONG_MAX;
  long most = static_cast<long>(std::min<rlim_t>(limit.rlim_cur, LONG_MAX));
  // Less the listing's own descriptor.
  long used = std::max(0L, count_entries("/proc/self/fd") - 1);
  return room_left(most, used, kDescriptorsKept, kDescriptorsPerThread);
}

}  // namespace

int threads_with_room(int wanted) {
  long room = std::min(
      {static_cast<long>(wanted), room_under_nofile(), room_under_pids_max(), room_under_nproc()});
  return static_cast<int>(std::max(0L, room));
}

}  // namespace platform
