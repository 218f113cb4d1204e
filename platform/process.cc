// process -- child programs started directly, with an exact argument vector.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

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

// The children being waited for, so that a signal handler can end them with
// us. A slot holds 0 when free, -1 while its child is being started, else
// the child's pid. Whoever takes the pid out of its slot (the waiting
// thread or the handler) is the one to reap it, so no pid is signalled
// after it could have been reused.
constexpr int kMostChildren = 512;
std::atomic<pid_t> children[kMostChildren];
static_assert(std::atomic<pid_t>::is_always_lock_free, "a signal handler reads the slots");

constexpr const char* kParentVariable = "SIZETAGS_PARENT_PID";

// Set once the run is ending by a signal: no child is started from then on.
std::atomic<bool> run_ending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

// A bounded wait for other threads in the handler: 1 ms steps, 1 s at most.
template <typename Done>
void wait_a_little_for(Done done) {
  const timespec step{0, 1000 * 1000};
  for (int i = 0; i < 1000 && !done(); ++i) nanosleep(&step, nullptr);
}

const int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

int take_child_slot() {
  for (int i = 0; i < kMostChildren; ++i) {
    pid_t expected = 0;
    if (children[i].compare_exchange_strong(expected, -1)) return i;
  }
  return -1;
}

// Blocks (or unblocks) the signals that end a run in this thread, so that no
// such signal falls between starting a child and noting it.
void hold_ending_signals(bool hold) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : kEndingSignals) sigaddset(&set, signal_number);
  pthread_sigmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Our environment with SIZETAGS_PARENT_PID naming this process; made once.
char* const* child_environment() {
  static std::vector<std::string> texts;
  static std::vector<char*> pointers;
  static std::once_flag made;
  std::call_once(made, [] {
    std::string own = std::string(kParentVariable) + "=";
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::strncmp(*entry, own.c_str(), own.size()) != 0) texts.emplace_back(*entry);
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

// Only the standard streams, the signal mask of a fresh program, and
// SIGPIPE at its default: the child must not inherit this run's choices.
bool spawn(const std::string& program, char* const* argv, const ChildPlace& place, pid_t* child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  add_place(place, &actions);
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
  bool started =
      posix_spawn(child, program.c_str(), &actions, &attributes, argv, child_environment()) == 0;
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

int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const ChildPlace& place) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int slot = take_child_slot();
  if (slot < 0) return kNotStarted;
  // Checked after the slot is taken: a handler either sees the slot or is
  // seen here, so no child starts unseen once the run is ending.
  if (run_ending.load()) {
    children[slot].store(0);
    return -1;
  }
  pid_t child;
  hold_ending_signals(true);
  bool started = spawn(program, argv.data(), place, &child);
  children[slot].store(started ? child : 0);
  hold_ending_signals(false);
  if (!started) return kNotStarted;
  wait_for_end(child);
  // The handler took the child: it reaps it, and the run is ending anyway.
  if (children[slot].exchange(0) != child) return -1;
  int status = 0;
  pid_t reaped;
  while ((reaped = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  if (reaped != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void end_running_children_now() {
  run_ending.store(true);
  // Children being started in other threads are let to be noted first.
  wait_a_little_for([] {
    for (std::atomic<pid_t>& slot : children) {
      if (slot.load() == -1) return false;
    }
    return true;
  });
  pid_t taken[kMostChildren];
  int count = 0;
  for (std::atomic<pid_t>& slot : children) {
    pid_t pid = slot.load();
    if (pid > 0 && slot.compare_exchange_strong(pid, 0)) taken[count++] = pid;
  }
  for (int i = 0; i < count; ++i) kill(taken[i], SIGTERM);
  // Time to remove their own temporary files; then they are ended outright.
  const timespec step{0, 10 * 1000 * 1000};
  for (int round = 0; round < 200; ++round) {
    int left = 0;
    for (int i = 0; i < count; ++i) {
      if (taken[i] > 0 && waitpid(taken[i], nullptr, WNOHANG) != 0) taken[i] = 0;
      if (taken[i] > 0) ++left;
    }
    if (left == 0) return;
    nanosleep(&step, nullptr);
  }
  for (int i = 0; i < count; ++i) {
    if (taken[i] <= 0) continue;
    kill(taken[i], SIGKILL);
    waitpid(taken[i], nullptr, 0);
  }
}

bool run_is_ending() {
  return run_ending.load();
}

void end_with_parent() {
  const char* parent = std::getenv(kParentVariable);
  if (parent == nullptr) return;
  char* end = nullptr;
  long expected = std::strtol(parent, &end, 10);
  if (end == parent || *end != '\0' || expected <= 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The parent may have gone before the line above took effect.
  if (getppid() != static_cast<pid_t>(expected)) raise(SIGTERM);
}

}  // namespace platform
