// process -- child programs started directly, with an exact argument vector.
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace platform {

namespace {

bool is_executable_file(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string own_directory() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::string find_program(const std::string& name) {
  std::string beside = own_directory();
  if (!beside.empty() && is_executable_file(beside + "/" + name)) return beside + "/" + name;
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "";
  size_t start = 0;
  while (start <= directories.size()) {
    size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    std::string directory = directories.substr(start, end - start);
    // An empty or relative PATH entry would mean the page author's folder.
    if (!directory.empty() && directory[0] == '/' && is_executable_file(directory + "/" + name)) {
      return directory + "/" + name;
    }
    start = end + 1;
  }
  return "";
}

namespace {

// The child being waited for, so that a signal handler can end it with us.
volatile sig_atomic_t running_child = 0;

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Blocks (or unblocks) the signals that end a run, so that no such signal
// falls between starting a child and noting it.
void hold_ending_signals(bool hold) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  sigprocmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Only the standard streams, the signal mask of a fresh program, and
// SIGPIPE at its default: the child must not inherit this run's choices.
bool spawn(const std::string& program, char* const* argv, pid_t* child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t pipe_signal;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  bool started = posix_spawn(child, program.c_str(), &actions, &attributes, argv, environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

// Waits until the child has ended but leaves it unreaped, so its pid cannot
// be reused while a signal handler may still send to it.
void wait_for_end(pid_t child) {
  siginfo_t info;
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0) {
    if (errno != EINTR) return;
  }
}

}  // namespace

int run_program(const std::string& program, const std::vector<std::string>& arguments) {
  std::fflush(nullptr);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child;
  hold_ending_signals(true);
  bool started = spawn(program, argv.data(), &child);
  if (started) running_child = child;
  hold_ending_signals(false);
  if (!started) return -1;
  wait_for_end(child);
  hold_ending_signals(true);
  running_child = 0;
  int status = 0;
  pid_t reaped = waitpid(child, &status, 0);
  hold_ending_signals(false);
  if (reaped != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void end_running_child_now() {
  pid_t child = static_cast<pid_t>(running_child);
  if (child <= 0) return;
  running_child = 0;
  kill(child, SIGTERM);
  // Time to remove its own temporary files; then it is ended outright.
  const timespec step{0, 10 * 1000 * 1000};
  for (int i = 0; i < 200; ++i) {
    if (waitpid(child, nullptr, WNOHANG) == child) return;
    nanosleep(&step, nullptr);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace platform
