// small_thread -- a thread with a small stack of a set size.
//
// A pool of many threads with the default stack (8 MiB each) reserves
// gigabytes of address space, which an address-space limit refuses; the
// probes need little stack.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

class SmallThread {
 public:
  SmallThread() = default;
  SmallThread(SmallThread&& other) noexcept;
  SmallThread& operator=(SmallThread&&) = delete;
  SmallThread(const SmallThread&) = delete;
  /// Joins a thread still running.
  ~SmallThread();

  /// Starts `body` in a new thread with `stack_bytes` of stack; false when
  /// the system gives no thread (or no memory for it). `body` must not throw.
  bool start(std::function<void()> body, size_t stack_bytes);
  void join();

 private:
  pthread_t thread_{};
  bool running_ = false;
};

}  // namespace platform
