// http_response_test -- status codes, lengths and verdicts read from stored responses.
#include "annotator/http_response.h"

#include <gtest/gtest.h>

#include "common/file_table.h"
#include "testing/scoped_temp_dir.h"

namespace annotator {
namespace {

using testing_support::ScopedTempDir;
using testing_support::write_file;

TEST(StatusCodeOf, OnlyAnHttpStatusLineCounts) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      {"HTTP/1.0 200 OK", 200},
      {"HTTP/1.1 404 Not Found", 404},
      {"HTTP/2 503", 503},
      {"HTTP/1.1 200", 200},
      {"HTTP/1.1 2000 OK", 0},
      {"HTTP/1.1 20 OK", 0},
      {"HTTP/ 200 OK", 0},
      {"http/1.1 200 OK", 0},
      {"ICY 200 OK", 0},
      {"HTTP/1.1  200 OK", 0},
      {"", 0},
      {"HTTP/1.1 abc", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(status_code_of(c.line), c.code) << c.line;
}

TEST(ReadHeaderFacts, LastLengthAndTheStatusLineWin) {
  ScopedTempDir dir;
  struct Case {
    std::string response;
    double size;
    int verdict;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 5000\r\n\r\n", 5000, 1},
      {"HTTP/1.1 200 OK\r\nContent-Length:5000\r\n\r\n", 5000, 1},
      {"HTTP/1.0 200 Document follows\r\nContent-Length: 7\r\n\r\n", 7, 0},
      {"HTTP/1.0 200 OK \r\n\r\n", -1, 0},
      {"HTTP/1.0 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 2, 1},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\n", 9, -1},
      {"HTTP/1.1 404 Not Found\r\n\r\n", -1, -1},
      {"HTTP/1.0 200 OK\r\nContent-Length: abc\r\n\r\n", 0, 1},
      {"HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\n", -5, 1},
      // Only the status line gives the verdict.
      {"HTTP/1.0 200 OK\n\nbody line 404 Not Found\n", -1, 1},
      {"HTTP/1.1 500 Oops\r\nX-Note: 404 Not Found\r\n\r\n", -1, 0},
      {"HTTP/1.1 404 Not Found\r\nX-Note: 200 OK\r\n\r\n", -1, -1},
      {"\r\nHTTP/1.0 200 OK\r\n\r\n", -1, 0},
  };
  for (const Case& c : cases) {
    write_file("pagefetch.dummy", c.response);
    HeaderFacts facts = read_header_facts("pagefetch.dummy", -1);
    EXPECT_EQ(facts.size, c.size) << c.response;
    EXPECT_EQ(facts.verdict, c.verdict) << c.response;
  }
}

TEST(StoredStatusCode, ReadsOnlyTheFirstLine) {
  ScopedTempDir dir;
  write_file("r", "HTTP/1.1 403 Forbidden\r\nHTTP/1.1 200 OK\r\n");
  ASSERT_TRUE(common::open_file("r", common::OpenMode::read_write, 26));
  EXPECT_EQ(stored_status_code(26), 403);
  common::close_file(26);
  write_file("r", std::string(5000, 'x'));
  ASSERT_TRUE(common::open_file("r", common::OpenMode::read_write, 26));
  EXPECT_EQ(stored_status_code(26), 0);
  common::close_file(26);
}

}  // namespace
}  // namespace annotator
