// side_process -- work done in a forked process, in a private folder of its own.
#include "platform/side_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/temporaries.h"

namespace platform {

namespace {

// Fixed storage, since a signal handler reads it: an entry's folder is
// complete before its flag says it is in use. A folder outlives its process
// until the caller is done with it; the pid is 0 once the process has ended.
// Room for every probe of a full window ahead, and the one being reported.
constexpr int kEntries = 160;

struct Entry {
  volatile sig_atomic_t in_use = 0;
  volatile sig_atomic_t pid = 0;
  char folder[PATH_MAX] = {};
};

Entry entries[kEntries];

bool note_side_process(pid_t pid, const std::string& folder) {
  if (folder.size() >= PATH_MAX) return false;
  for (Entry& entry : entries) {
    if (entry.in_use) continue;
    std::memcpy(entry.folder, folder.c_str(), folder.size() + 1);
    entry.pid = pid;
    entry.in_use = 1;
    return true;
  }
  return false;
}

Entry* entry_of(const std::string& folder) {
  for (Entry& entry : entries) {
    if (entry.in_use && folder == entry.folder) return &entry;
  }
  return nullptr;
}

// The whole group: the side process and any program it runs.
void end_group_now(pid_t pid) {
  kill(-pid, SIGTERM);
  const timespec step{0, 10 * 1000 * 1000};
  for (int i = 0; i < 200; ++i) {
    pid_t ended = waitpid(pid, nullptr, WNOHANG);
    if (ended == pid || (ended < 0 && errno == ECHILD)) return;
    nanosleep(&step, nullptr);
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Only system calls, so that a signal handler may use it too.
void remove_folder_now(const char* folder) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    alignas(8) char buffer[4096];
    while (true) {
      long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (got <= 0) break;
      for (long at = 0; at < got;) {
        auto* entry = reinterpret_cast<dirent64*>(buffer + at);
        const char* name = entry->d_name;
        bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
        if (!dots) unlinkat(fd, name, 0);
        at += entry->d_reclen;
      }
    }
    close(fd);
  }
  rmdir(folder);
}

bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// In the forked process: a process group of its own (so the whole of it can
// be ended), none of the parent's temporary files, the folder as its world.
[[noreturn]] void run_side(const std::function<std::string()>& work, const std::string& folder,
                           const std::string& console_file, int result_fd) {
  setpgid(0, 0);
  forget_all_temporaries();
  // The parent's files (its lock among them) are not held by its probes.
  if (result_fd > STDERR_FILENO + 1) close_range(STDERR_FILENO + 1, result_fd - 1, 0);
  close_range(result_fd + 1, ~0U, 0);
  for (Entry& entry : entries) entry.in_use = 0;
  if (chdir(folder.c_str()) != 0) _exit(1);
  int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int output = open(console_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (input < 0 || output < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0) {
    _exit(1);
  }
  bool sent = write_all(result_fd, work());
  // No exit handlers and no flushing: the parent's buffers are not ours.
  _exit(sent ? 0 : 1);
}

bool make_private_folder(std::string* folder, std::string* err) {
  char pattern[] = ".sizetags-probe-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    *err = std::strerror(errno);
    return false;
  }
  *folder = pattern;
  return true;
}

void take_available(SideProcess* process) {
  char buffer[64 * 1024];
  while (true) {
    ssize_t n = read(process->result_fd, buffer, sizeof buffer);
    if (n > 0) {
      process->result.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return;
    // The end of the pipe: the result is complete.
    close(process->result_fd);
    process->result_fd = -1;
    int status = 0;
    while (waitpid(process->pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) process->result.clear();
    if (Entry* entry = entry_of(process->folder)) entry->pid = 0;
    process->pid = 0;
    process->finished = true;
    return;
  }
}

}  // namespace

bool start_side_process(const std::function<std::string()>& work, const std::string& console_file,
                        SideProcess* process, std::string* err) {
  *process = SideProcess();
  if (!make_private_folder(&process->folder, err)) return false;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
    *err = std::strerror(errno);
    remove_folder_now(process->folder.c_str());
    return false;
  }
  // What the parent has buffered must not be written a second time by the child.
  std::fflush(nullptr);
  sigset_t all, previous;
  sigfillset(&all);
  // No signal between the fork and the noting of the process.
  sigprocmask(SIG_BLOCK, &all, &previous);
  pid_t pid = fork();
  if (pid == 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    close(pipe_ends[0]);
    run_side(work, process->folder, console_file, pipe_ends[1]);
  }
  bool noted = pid > 0 && note_side_process(pid, process->folder);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  close(pipe_ends[1]);
  if (pid < 0 || !noted) {
    *err = pid < 0 ? std::strerror(errno) : "too many side processes";
    if (pid > 0) end_group_now(pid);
    close(pipe_ends[0]);
    remove_folder_now(process->folder.c_str());
    return false;
  }
  setpgid(pid, pid);  // also here, so the group exists before anything signals it
  fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
  process->pid = pid;
  process->result_fd = pipe_ends[0];
  return true;
}

void collect_side_results(const std::vector<SideProcess*>& processes, int timeout_ms) {
  std::vector<pollfd> waiting;
  std::vector<SideProcess*> owners;
  for (SideProcess* process : processes) {
    if (process->finished || process->result_fd < 0) continue;
    waiting.push_back({process->result_fd, POLLIN, 0});
    owners.push_back(process);
  }
  if (waiting.empty()) return;
  if (poll(waiting.data(), waiting.size(), timeout_ms) <= 0) return;
  for (size_t i = 0; i < waiting.size(); ++i) {
    if (waiting[i].revents != 0) take_available(owners[i]);
  }
}

void move_folder_entries_here(const std::string& folder, const std::string& kept) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || name == kept) continue;
    rename((folder + "/" + name).c_str(), name.c_str());
  }
  closedir(dir);
}

void remove_side_process(SideProcess* process) {
  Entry* entry = entry_of(process->folder);
  if (entry != nullptr) entry->pid = 0;
  if (process->pid > 0) end_group_now(process->pid);
  process->pid = 0;
  if (process->result_fd >= 0) close(process->result_fd);
  process->result_fd = -1;
  if (!process->folder.empty()) remove_folder_now(process->folder.c_str());
  if (entry != nullptr) entry->in_use = 0;
  process->folder.clear();
}

void end_side_processes_now() {
  for (Entry& entry : entries) {
    if (!entry.in_use) continue;
    pid_t pid = static_cast<pid_t>(entry.pid);
    entry.pid = 0;
    if (pid > 0) end_group_now(pid);
    remove_folder_now(entry.folder);
    entry.in_use = 0;
  }
}

}  // namespace platform
