// run_ending_test -- an early stop ends at once what a run started, and starts
// nothing from then on. Each case runs in a process of its own, since a stop
// is for the rest of the process.
#include "platform/run_ending.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <string>
#include <thread>

#include "platform/probe_folder.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using testing_support::folder_entries;
using testing_support::ScopedTempDir;

// Well inside the 30 s the child and the session would otherwise wait.
constexpr std::chrono::seconds kPromptly{6};

// Ends the whole process from whichever thread calls it. The status 1 is not the 0 that each case
// expects, so the case fails and the message on stderr says why.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "failed: %s\n", what);
  // No destructors run here: that of a future from std::async would first wait for its task, up to
  // 30 s.
  _exit(1);
}

void check(bool ok, const char* what) {
  if (!ok) fail(what);
}

// A child that says it runs, then waits 30 s; its end comes back.
std::future<ChildResult> start_waiting_child() {
  int ready[2];
  check(pipe(ready) == 0, "pipe");
  // A thread of its own, as run_program comes back only with the child's end. The descriptors are
  // copied in, since the array goes when this function returns.
  auto exit_code = std::async(std::launch::async, [ready] {
    ChildPlace place;
    place.output_fd = ready[1];
    // With exec the sleep takes over the shell's process, so a signal to that pid ends the sleep
    // itself and leaves no shell or orphan behind.
    return run_program("/bin/sh", {"-c", "echo started; exec sleep 30"}, place);
  });
  char byte = 0;
  // The first byte of the echo is enough. Without this wait the stop could come before the child,
  // which would then be refused, not ended, with the same result.
  check(read(ready[0], &byte, 1) == 1, "the child started");
  close(ready[0]);
  close(ready[1]);
  return exit_code;
}

// A session waiting 30 s for a byte on a socket noted as a session's.
std::future<SocketResult> start_waiting_session(int* peer) {
  int ends[2];
  // The peer end goes to the caller and stays open and silent; closing it would end the session's
  // wait without any stop.
  check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "socketpair");
  *peer = ends[1];
  std::promise<void> noted;
  std::future<void> noted_now = noted.get_future();
  auto result = std::async(std::launch::async, [fd = ends[0], &noted] {
    Descriptor socket(fd);
    // Declared after the socket, so destroyed before it: the note must be forgotten while the
    // descriptor is still open.
    SessionSocketNote note(socket.fd());
    if (!note.noted()) fail("the session's socket is noted");
    // Told only after the noting, so a stop that follows finds the socket in the registry.
    noted.set_value();
    char byte;
    size_t received = 0;
    int error = 0;
    return receive(socket, &byte, 1, deadline_after(30000), &received, &error);
  });
  noted_now.wait();
  return result;
}

TEST(RunEnding, AnEarlyStopEndsChildrenAndSessionsAtOnce) {
  EXPECT_EXIT(
      {
        std::future<ChildResult> child = start_waiting_child();
        int peer = -1;
        std::future<SocketResult> session = start_waiting_session(&peer);
        auto started = Clock::now();
        stop_run_early();
        check(child.wait_for(kPromptly) == std::future_status::ready, "the child ended promptly");
        check(child.get().end == ChildEnd::run_ending,
              "a child ended by the stop is the run's end");
        check(session.wait_for(kPromptly) == std::future_status::ready,
              "the session's wait ended promptly");
        check(session.get() != SocketResult::timed_out, "the session's wait was cut");
        check(Clock::now() - started < kPromptly, "promptly");
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// The pause of 100 ms lets the other thread get into its wait, but the result does not hang on it:
// a wait begun after the stop finds the flag set and gives false too.
TEST(RunEnding, AnEarlyStopEndsEveryWaitAtOnce) {
  EXPECT_EXIT(
      {
        check(wait_while_run_goes_on(10), "a short wait goes its whole length");
        auto started = Clock::now();
        std::future<bool> waited =
            std::async(std::launch::async, [] { return wait_while_run_goes_on(30000); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop_run_early();
        check(waited.wait_for(kPromptly) == std::future_status::ready, "the wait ended promptly");
        check(!waited.get(), "a wait cut by the stop says so");
        check(!wait_while_run_goes_on(30000), "a wait after the stop ends at once");
        check(Clock::now() - started < kPromptly, "promptly");
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// With nothing noted, the stop has no child to wait for and uses none of its grace time. The shell
// command would leave a file behind, so the empty listing shows that it never ran.
TEST(RunEnding, NothingStartsOnceTheRunHasStopped) {
  EXPECT_EXIT(
      {
        ScopedTempDir dir;
        stop_run_early();
        auto started = Clock::now();
        check(run_program("/bin/sh", {"-c", "echo started > ran"}).end == ChildEnd::run_ending,
              "no child starts");
        std::string err;
        check(ProbeFolder::make(&err) == nullptr, "no probe folder is made");
        int ends[2];
        check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "socketpair");
        check(!SessionSocketNote(ends[0]).noted(), "no session goes on");
        check(folder_entries().empty(), "nothing was made in the folder");
        check(Clock::now() - started < kPromptly, "at once");
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
