// process_test -- how a child ended comes back typed: only a child that
// exited by itself gives an exit code.
#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(RunProgram, EachEndOfAChildIsTold) {
  struct Case {
    const char* label;
    std::string program;
    std::vector<std::string> arguments;
    ChildEnd end;
    int code;
  } cases[] = {
      {"exited with a code", "/bin/sh", {"-c", "exit 3"}, ChildEnd::exited, 3},
      {"exited with 0", "/bin/sh", {"-c", "true"}, ChildEnd::exited, 0},
      {"killed from outside", "/bin/sh", {"-c", "kill -9 $$"}, ChildEnd::killed, SIGKILL},
      {"ended by a signal it got", "/bin/sh", {"-c", "kill -TERM $$"}, ChildEnd::killed, SIGTERM},
      {"no such program", "/nonexistent/program", {}, ChildEnd::not_started, 0},
  };
  for (const Case& c : cases) {
    ChildResult result = run_program(c.program, c.arguments);
    EXPECT_EQ(result.end, c.end) << c.label;
    EXPECT_EQ(result.code, c.code) << c.label;
  }
}

}  // namespace
}  // namespace platform
