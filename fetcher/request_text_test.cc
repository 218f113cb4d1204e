// request_text_test -- request bytes and encoded paths as they go out.
#include "fetcher/request_text.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

// Compares whole request heads and encoded paths byte for byte, so a changed line order, blank or
// line end fails a test.
TEST(RequestHead, HeadAndGetAsSent) {
  std::string head = request_head(RequestMethod::head, "host.example", "dir/page.html", "1.32");
  EXPECT_EQ(head + "\r\n",
            "HEAD /dir/page.html HTTP/1.0\r\nHost: host.example\r\nConnection: close\r\n"
            "User-Agent: PageFetch 1.32\r\n\r\n");
  // The 2 is the CR LF of the empty line that request_head leaves out: 30 + 20 + 19 + 28 bytes of
  // lines, and 2, make 99. GET is one letter shorter than HEAD, hence 98 below.
  EXPECT_EQ(head.size() + 2, 99u);
  EXPECT_EQ(request_head(RequestMethod::get, "host.example", "dir/page.html", "1.32").size() + 2,
            98u);
  EXPECT_EQ(
      request_head(RequestMethod::get, "h:8080", "", "1.32"),
      "GET / HTTP/1.0\r\nHost: h:8080\r\nConnection: close\r\nUser-Agent: PageFetch 1.32\r\n");
  EXPECT_EQ(request_head(RequestMethod::get, "h", "f", "1.32", "Basic YTpi"),
            "GET /f HTTP/1.0\r\nHost: h\r\nConnection: close\r\nUser-Agent: PageFetch 1.32\r\n"
            "Authorization: Basic YTpi\r\n");
}

// Existing escapes such as %20 must come out unchanged. The case with a NUL gives its length, 5,
// since a plain literal would end at that byte.
TEST(EncodedPath, NothingCanSplitTheRequestLine) {
  struct Case {
    std::string path, encoded;
  } cases[] = {
      {"a/b.html?x=1&y=%20#f", "a/b.html?x=1&y=%20#f"},
      {"a b", "a%20b"},
      {"x\r\nHost: evil", "x%0D%0AHost:%20evil"},
      {std::string("n\0l\x7f\xe4", 5), "n%00l%7F%E4"},
      {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
  };
  for (const Case& c : cases) EXPECT_EQ(encoded_path(c.path), c.encoded) << c.path;
}

}  // namespace
}  // namespace fetcher
