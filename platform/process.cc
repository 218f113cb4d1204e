// process -- child programs started directly, with an exact argument vector.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/child_environment.h"
#include "platform/child_paths.h"
#include "platform/handed_addresses.h"
#include "platform/named_parent.h"
#include "platform/run_ending.h"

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

// Our environment with SIZETAGS_PARENT_PID naming this process; made once.
char* const* child_environment() {
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  static std::once_flag made;
  std::call_once(made, [] {
    std::string own = std::string(kParentPidVariable) + "=";
    // Addresses are handed to one child at a time, never from our own start.
    std::string handed = std::string(kHandedAddressesVariable) + "=";
    std::string folder = start_folder();
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::strncmp(*entry, own.c_str(), own.size()) != 0 &&
          std::strncmp(*entry, handed.c_str(), handed.size()) != 0) {
        texts.push_back(with_absolute_paths(*entry, folder));
      }
    }
    texts.push_back(own + std::to_string(getpid()));
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
  });
  return pointers.data();
}

void add_place(const ChildPlace& place, posix_spawn_file_actions_t* actions) {
  if (place.folder_fd >= 0) posix_spawn_file_actions_addfchdir_np(actions, place.folder_fd);
  if (place.output_fd >= 0) posix_spawn_file_actions_adddup2(actions, place.output_fd, 1);
  if (place.null_input) {
    posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
}

// Only the standard streams, every signal unblocked, and the dispositions
// the run was started with: what the shell left ignored (nohup, a background
// job) stays ignored in the child, and only what the run set for itself, and
// the SIGTERM the child ends by, is reset.
bool spawn(const std::string& program, char* const* argv, const ChildPlace& place, pid_t* child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  add_place(place, &actions);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t reset = signals_reset_for_children();
  posix_spawnattr_setsigdefault(&attributes, &reset);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> environment = environment_with(child_environment(), place.extra_environment);
  bool started =
      posix_spawn(child, program.c_str(), &actions, &attributes, argv, environment.data()) == 0;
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

// The end of a reaped child; one killed once the run ends or stops was
// ended by the run itself.
ChildResult end_of(int status) {
  if (WIFEXITED(status)) return {ChildEnd::exited, WEXITSTATUS(status)};
  if (run_stopped()) return {ChildEnd::run_ending, 0};
  return {ChildEnd::killed, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

}  // namespace

ChildResult run_program(const std::string& program, const std::vector<std::string>& arguments,
                        const ChildPlace& place) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = start_noted_child([&] {
    pid_t started;
    return spawn(program, argv.data(), place, &started) ? started : -1;
  });
  if (child == kNoChildStarted) return {ChildEnd::not_started, 0};
  if (child < 0) return {ChildEnd::run_ending, 0};
  wait_for_end(child);
  forget_child(child);
  int status = 0;
  pid_t reaped;
  while ((reaped = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  // Not ours to reap (someone took it): its end is not known.
  if (reaped != child) return {ChildEnd::killed, 0};
  return end_of(status);
}

void end_with_parent() {
  long expected = named_parent_pid();
  if (expected == 0) return;
  // The death signal must end us even when our starter ignored it.
  signal(SIGTERM, SIG_DFL);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The parent may have gone before the line above took effect.
  if (getppid() != static_cast<pid_t>(expected)) raise(SIGTERM);
}

}  // namespace platform
