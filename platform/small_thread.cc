// small_thread -- a thread with a small stack of a set size.
#include "platform/small_thread.h"

#include <limits.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

void* run_body(void* argument) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(argument));
  (*body)();
  return nullptr;
}

}  // namespace

// Clearing the source's running_ leaves one owner of the thread, so it is joined once; joining a
// pthread twice is undefined.
SmallThread::SmallThread(SmallThread&& other) noexcept
    : thread_(other.thread_), running_(std::exchange(other.running_, false)) {}

SmallThread::~SmallThread() {
  join();
}

bool SmallThread::start(std::function<void()> body, size_t stack_bytes) {
  auto owned = std::make_unique<std::function<void()>>(std::move(body));
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  // A request below PTHREAD_STACK_MIN is raised to it, since pthread_attr_setstacksize refuses
  // smaller sizes.
  pthread_attr_setstacksize(&attributes, std::max<size_t>(stack_bytes, PTHREAD_STACK_MIN));
  running_ = pthread_create(&thread_, &attributes, run_body, owned.get()) == 0;
  pthread_attr_destroy(&attributes);
  // Once the thread exists, run_body owns the heap copy and frees it; after a failed
  // pthread_create, owned still does.
  if (running_) owned.release();
  return running_;
}

void SmallThread::join() {
  if (!running_) return;
  pthread_join(thread_, nullptr);
  running_ = false;
}

}  // namespace platform
