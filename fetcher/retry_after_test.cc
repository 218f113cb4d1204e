// retry_after_test -- the waits a busy server asks for.
#include "fetcher/retry_after.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

// Checks, with tables of inputs and expected results, how a busy server's answer is read. The
// first test covers date parsing alone; the second builds on it, since a Retry-After may hold such
// a date; the third covers busy answers that name no wait. Each row is passed straight to the
// function under test, so rows share no state and their order does not matter.
TEST(HttpDateSeconds, TheThreeForms) {
  struct Case {
    const char* date;
    // Zero and nothing are different results here: the first second of 1970 expects 0, while a
    // refused date expects nullopt. The leap second 23:59:60 on 29 Feb 2028 counts as the next
    // midnight, 1835481600.
    std::optional<int64_t> seconds;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"Sun Nov  6 08:49:37 1994", 784111777},
      {"Tue, 29 Feb 2028 23:59:60 GMT", 1835481600},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Sun, 06 Nov 1994 08:49:37 CET", std::nullopt},
      {"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 8:49:37 GMT", std::nullopt},
      {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
      {"soon", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(http_date_seconds(c.date), c.seconds) << c.date;
}

// The clock is a fixed value, so date rows have exact answers: 08:49:40 is three seconds after
// 08:49:37 and gives 3000, while 08:49:30 has passed and gives 0.
TEST(RetryDelayMs, OnlyBusyAnswersThatNameADelay) {
  // 784111777 s since 1970 is Sun, 06 Nov 1994 08:49:37 GMT.
  auto now = std::chrono::system_clock::time_point(std::chrono::seconds(784111777));
  struct Case {
    const char* header;
    // Milliseconds, not capped here: 12000 exceeds kLongestRetryWaitMs, and pass_on_retry makes
    // that comparison itself.
    std::optional<int64_t> delay;
  } cases[] = {
      {"HTTP/1.1 429 Too Many Requests\r\nRetry-After: 2\r\n\r\n", 2000},
      {"HTTP/1.1 503 Service Unavailable\r\nretry-after:  7 \r\n\r\nbody", 7000},
      {"HTTP/1.0 503 Busy\nRetry-After: 0\n\n", 0},
      {"HTTP/1.1 503 Busy\r\nRetry-After: Sun, 06 Nov 1994 08:49:40 GMT\r\n\r\n", 3000},
      {"HTTP/1.1 429 Slow down\r\nRetry-After: Sun, 06 Nov 1994 08:49:30 GMT\r\n\r\n", 0},
      {"HTTP/1.1 429 Slow down\r\nRetry-After: 3\r\nRetry-After: 12\r\n\r\n", 12000},
      {"HTTP/1.1 429 Slow down\r\nRetry-After: 999999999999\r\n\r\n", std::nullopt},
      {"HTTP/1.1 429 Slow down\r\nRetry-After: -1\r\n\r\n", std::nullopt},
      {"HTTP/1.1 429 Slow down\r\nRetry-After: 1.5\r\n\r\n", std::nullopt},
      {"HTTP/1.1 429 Slow down\r\n\r\n", std::nullopt},
      {"HTTP/1.1 500 Oops\r\nRetry-After: 2\r\n\r\n", std::nullopt},
      {"HTTP/1.1 200 OK\r\nRetry-After: 2\r\n\r\n", std::nullopt},
      // a Retry-After in the body is none
      {"HTTP/1.1 503 Busy\r\n\r\nRetry-After: 2\r\n", std::nullopt},
      {"HTTP/1.1 503 Busy\n\nRetry-After: 2\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(retry_delay_ms(c.header, now), c.delay) << c.header;
}

// An unreadable value such as "soon" must give false, or pass_on_retry would treat the answer as
// naming no wait.
TEST(BusyWithoutRetryAfter, OnlyBusyAnswersThatNameNoWait) {
  struct Case {
    const char* header;
    bool busy;
  } cases[] = {
      {"HTTP/1.1 503 Service Temporarily Unavailable\r\nServer: nginx\r\n\r\n", true},
      {"HTTP/1.1 429 Too Many Requests\n\n", true},
      {"HTTP/1.1 429 Too Many Requests\r\nRetry-After: 2\r\n\r\n", false},
      // a wait of a form not read is still a wait named: no guess in its place
      {"HTTP/1.1 503 Busy\r\nRetry-After: soon\r\n\r\n", false},
      {"HTTP/1.1 503 Busy\r\n\r\nRetry-After: 2\r\n", true},
      {"HTTP/1.1 500 Oops\r\n\r\n", false},
      {"HTTP/1.1 200 OK\r\n\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(busy_without_retry_after(c.header), c.busy) << c.header;
}

}  // namespace
}  // namespace fetcher
