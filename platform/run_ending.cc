// run_ending -- how a run ends: one thread takes the ending signals, and one
// registry, under one lock, knows what must not outlive the run.
#include "platform/run_ending.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

#include "platform/console.h"
#include "platform/ending_signals.h"
#include "platform/folder_removal.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Time for children to remove their own temporary files before SIGKILL.
constexpr std::chrono::milliseconds kChildGrace{2000};
// The signal thread needs little: a few vectors on the heap, a poll.
constexpr size_t kSignalThreadStack = 256 * 1024;

struct Registry {
  std::mutex mutex;
  bool ending = false;               // by a signal; the lock is then never given back
  bool stopping = false;             // stopped early: nothing new starts
  std::atomic<bool> stopped{false};  // ending or stopping, read without the lock
  std::vector<pid_t> children;
  std::vector<std::string> folders;
  std::vector<std::string> temporaries;
  std::vector<int> sockets;
};

// Never destroyed: a signal taken while the program exits still finds it.
Registry& registry() {
  static Registry* const kRegistry = new Registry;
  return *kRegistry;
}

// Apart from the registry, whose lock an ending run never gives back: the
// waits are woken without it.
struct WaitsEnd {
  std::mutex mutex;
  std::condition_variable woken;
  bool over = false;
};

WaitsEnd& waits_end() {
  static WaitsEnd* const kWaitsEnd = new WaitsEnd;
  return *kWaitsEnd;
}

void end_waits() {
  WaitsEnd& w = waits_end();
  {
    std::lock_guard<std::mutex> lock(w.mutex);
    w.over = true;
  }
  w.woken.notify_all();
}

template <typename T>
void forget_entry(std::vector<T>& entries, const T& entry) {
  auto found = std::find(entries.begin(), entries.end(), entry);
  if (found == entries.end()) return;
  *found = std::move(entries.back());
  entries.pop_back();
}

// Room for one more entry, so that noting what was just started cannot fail.
// The room grows by half again, not by one: growing by one moves every entry
// each time, which a page of many folders held at once turns quadratic.
template <typename T>
bool room_for_one_more(std::vector<T>& entries) {
  try {
    if (entries.size() == entries.capacity()) {
      entries.reserve(std::max<size_t>(16, entries.capacity() + entries.capacity() / 2));
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

int milliseconds_until(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count()) + 1;
}

// Waits until every child has ended or the grace time is over; a child whose
// end cannot be watched (no descriptor for it) waits the whole time.
// Returns which children are still there.
std::vector<bool> wait_for_children(const std::vector<pid_t>& children) {
  std::vector<pollfd> watched;
  for (pid_t child : children) {
    int fd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    watched.push_back({fd, POLLIN, 0});
  }
  auto deadline = Clock::now() + kChildGrace;
  auto all_ended = [&] {
    return std::all_of(watched.begin(), watched.end(), [](const pollfd& w) { return w.fd < 0; });
  };
  bool unwatched = std::any_of(watched.begin(), watched.end(), [](auto& w) { return w.fd < 0; });
  std::vector<bool> running(children.size(), true);
  while (Clock::now() < deadline && (unwatched || !all_ended())) {
    if (poll(watched.data(), watched.size(), milliseconds_until(deadline)) < 0) {
      if (errno == EINTR) continue;
      break;  // no way to watch them: those still there get SIGKILL
    }
    for (size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].fd < 0 || watched[i].revents == 0) continue;
      close(watched[i].fd);
      watched[i].fd = -1;
      running[i] = false;
    }
  }
  for (pollfd& w : watched) {
    if (w.fd >= 0) close(w.fd);
  }
  return running;
}

// Under the lock. The children stay unreaped: their threads reap them.
void end_children(Registry& r) {
  for (pid_t child : r.children) kill(child, SIGTERM);
  std::vector<bool> running = wait_for_children(r.children);
  for (size_t i = 0; i < r.children.size(); ++i) {
    if (running[i]) kill(r.children[i], SIGKILL);
  }
}

void shut_down_sessions(Registry& r) {
  for (int fd : r.sockets) shutdown(fd, SHUT_RDWR);
}

void remove_folders_and_temporaries(Registry& r) {
  for (const std::string& folder : r.folders) remove_folder_of_files(folder.c_str());
  for (const std::string& path : r.temporaries) unlink(path.c_str());
  r.folders.clear();
  r.temporaries.clear();
}

// Raised again with its default action, the signal ends the program as it
// would have without us, so the parent sees the usual status.
[[noreturn]] void end_by(int signal_number) {
  signal(signal_number, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal_number);
  raise(signal_number);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  _exit(128 + signal_number);
}

[[noreturn]] void end_run_by(int signal_number) {
  Registry& r = registry();
  // The lock is kept: whoever asks for it from now on waits for the end.
  r.mutex.lock();
  r.ending = true;
  r.stopped = true;
  end_waits();
  shut_down_sessions(r);
  end_children(r);
  // Reaped here, as their threads will never be: a child of ours must not
  // be seen as running after we are gone.
  for (pid_t child : r.children) waitpid(child, nullptr, 0);
  remove_folders_and_temporaries(r);
  console_finish_for_ending();
  end_by(signal_number);
}

void* take_signals(void* argument) {
  sigset_t taken = *static_cast<sigset_t*>(argument);
  delete static_cast<sigset_t*>(argument);
  int signal_number = 0;
  while (sigwait(&taken, &signal_number) != 0) {
  }
  end_run_by(signal_number);
}

bool start_signal_thread(const sigset_t& taken) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, kSignalThreadStack);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  auto* argument = new (std::nothrow) sigset_t(taken);
  pthread_t thread;
  bool started =
      argument != nullptr && pthread_create(&thread, &attributes, take_signals, argument) == 0;
  if (!started) delete argument;
  pthread_attr_destroy(&attributes);
  return started;
}

}  // namespace

namespace {

// What SIGPIPE was at the run's start, once it is ignored.
struct PipeSignal {
  bool ignoring = false;
  bool ignored_at_start = false;
};

const PipeSignal& pipe_signal() {
  static const PipeSignal kPipeSignal = [] {
    PipeSignal pipe;
    sighandler_t before = signal(SIGPIPE, SIG_IGN);
    pipe.ignoring = before != SIG_ERR;
    pipe.ignored_at_start = before == SIG_IGN;
    return pipe;
  }();
  return kPipeSignal;
}

}  // namespace

bool ignore_broken_pipes() {
  return pipe_signal().ignoring;
}

sigset_t signals_reset_for_children() {
  sigset_t reset;
  sigemptyset(&reset);
  sigaddset(&reset, SIGTERM);
  const PipeSignal& pipe = pipe_signal();
  if (pipe.ignoring && !pipe.ignored_at_start) sigaddset(&reset, SIGPIPE);
  return reset;
}

void take_ending_signals() {
  ignore_broken_pipes();
  sigset_t ending = ending_signal_set();
  sigset_t taken;
  sigemptyset(&taken);
  for (int signal_number : kEndingSignals) {
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaddset(&taken, signal_number);
  }
  if (sigisemptyset(&taken)) return;  // all ignored at start: nothing to take
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  // Without a thread to take them, the signals end the program as they
  // would have anyway, rather than never.
  if (!start_signal_thread(taken)) pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

bool run_stopped() {
  return registry().stopped;
}

void stop_run_early() {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.stopping = true;
  r.stopped = true;
  end_waits();
  shut_down_sessions(r);
  end_children(r);
}

bool wait_while_run_goes_on(uint64_t delay_ms) {
  WaitsEnd& w = waits_end();
  std::unique_lock<std::mutex> lock(w.mutex);
  auto deadline = Clock::now() + std::chrono::milliseconds(delay_ms);
  return !w.woken.wait_until(lock, deadline, [&w] { return w.over; });
}

pid_t start_noted_child(const std::function<pid_t()>& start) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.ending || r.stopping) return -1;
  if (!room_for_one_more(r.children)) return kNoChildStarted;
  pid_t child = start();
  if (child <= 0) return kNoChildStarted;
  r.children.push_back(child);
  return child;
}

void forget_child(pid_t child) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  forget_entry(r.children, child);
}

bool make_noted_folder(const std::function<bool(std::string* name)>& make) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.ending || r.stopping || !room_for_one_more(r.folders)) return false;
  std::string name;
  if (!make(&name)) return false;
  r.folders.push_back(std::move(name));
  return true;
}

void forget_folder(const std::string& name) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  forget_entry(r.folders, name);
}

bool make_noted_temporary(const std::function<bool(std::string* path)>& make) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.ending) return false;
  std::string path;
  if (!make(&path)) return false;
  // Past the memory for its note the file is still made; only a signal's
  // clean-up would miss it, and the next run sweeps it.
  if (room_for_one_more(r.temporaries)) r.temporaries.push_back(std::move(path));
  return true;
}

void forget_temporary(const std::string& path) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  forget_entry(r.temporaries, path);
}

SessionSocketNote::SessionSocketNote(int fd) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (r.ending || r.stopping || fd < 0 || !room_for_one_more(r.sockets)) return;
  r.sockets.push_back(fd);
  fd_ = fd;
}

void SessionSocketNote::forget() {
  if (fd_ < 0) return;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  forget_entry(r.sockets, fd_);
  fd_ = -1;
}

}  // namespace platform
