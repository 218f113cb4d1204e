// target_split_test -- argument texts split into URL, host, port, path and file name.
#include "fetcher/target_split.h"

#include <gtest/gtest.h>

#include "fetcher/host_port.h"

namespace fetcher {
namespace {

// Pins down how a command-line argument becomes the pieces of a request: address, host, path, file
// name, user, scheme and port. The first three tests exercise split_target and split_url, and the
// last takes a host as those leave it, port included, and splits it with split_host_port. Expected
// values are literal texts, so a change in address cleaning shows up here as well. A failing table
// row prints its input, which tells it from its neighbours.
TEST(SplitTarget, UrlHostPathAndFileName) {
  struct Case {
    std::string argument_text, url_text, host, path, target_file_name;
  } cases[] = {
      {"http://host.example/dir/page.html", "host.example/dir/page.html", "host.example",
       "dir/page.html", "pagefetch.out"},
      {"http://intra/x", "intra/x", "intra", "x", "pagefetch.out"},
      {"http://host.example", "host.example", "host.example", "", "pagefetch.out"},
      {"host.example/a b c", "host.example/a", "host.example", "a", "b c"},
      {"http:///x", "/x", "", "x", "pagefetch.out"},
      // cleaned as a browser cleans the address
      {"http://h\\pub\\a.zip", "h/pub/a.zip", "h", "pub/a.zip", "pagefetch.out"},
      {"h/x/../../t.zip#top", "h/t.zip", "h", "t.zip", "pagefetch.out"},
      {"h?datei=7 out.bin", "h/?datei=7", "h", "?datei=7", "out.bin"},
      // a user and password are no part of the host
      {"http://autor:geheim@h:8080/privat/f.zip", "h:8080/privat/f.zip", "h:8080", "privat/f.zip",
       "pagefetch.out"},
      {"http://h/a@b", "h/a@b", "h", "a@b", "pagefetch.out"},
      {"  h.example/x   out.bin  ", "", "", "", "h.example/x   out.bin"},
      {"h.example/x ", "h.example/x", "h.example", "x", "pagefetch.out"},
      {"h.example/x    ", "h.example/x", "h.example", "x", "pagefetch.out"},
      {"HTTP://Host.Example:8080/A/B", "Host.Example:8080/A/B", "Host.Example:8080", "A/B",
       "pagefetch.out"},
  };
  // The split is at the first blank, wherever it stands: "host.example/a b c" keeps "b c" as the
  // file name, and a leading blank leaves the URL empty with all the rest as the name.
  for (const Case& c : cases) {
    TargetSplit split = split_target(c.argument_text);
    EXPECT_EQ(split.url.url_text, c.url_text) << c.argument_text;
    EXPECT_EQ(split.url.host, c.host) << c.argument_text;
    EXPECT_EQ(split.url.path, c.path) << c.argument_text;
    EXPECT_EQ(split.target_file_name, c.target_file_name) << c.argument_text;
  }
}

// The last "@" before the path ends the user part, so "a@b:c%40d@h:81" has the host "h:81", and
// %40 stays undecoded.
TEST(SplitUrl, TheUserAndPasswordBeforeTheLastAtSign) {
  EXPECT_EQ(split_url("http://autor:geheim@h/f").user_info, "autor:geheim");
  EXPECT_EQ(split_url("http://a@b:c%40d@h:81/f").user_info, "a@b:c%40d");
  EXPECT_EQ(split_url("http://a@b:c%40d@h:81/f").host, "h:81");
  // An "@" behind the first slash or in a query belongs to the address, so no user is found and
  // the host stays whole.
  EXPECT_EQ(split_url("http://h/x@y").user_info, "");
  EXPECT_EQ(split_url("http://h?to=a@b").user_info, "");
}

// The whole scheme is compared without regard to letter case, so "xhttps" does not count although
// it ends in "https".
TEST(SplitUrl, OnlyAnHttpsSchemeIsSecure) {
  struct Case {
    std::string url;
    bool secure;
  } cases[] = {
      {"https://h/x", true}, {"HTTPS://h/x", true},   {"http://h/x", false},
      {"h/x", false},        {"xhttps://h/x", false}, {"ftp://h/x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(split_url(c.url).secure, c.secure) << c.url;
}

// A port is split off only when it is usable: 65535 is taken, but 65536, 0, an empty port and the
// six digits 000080 are not. The name then keeps the full text, and the port falls back to 80, or
// to 443 for a secure URL. Square brackets come off an IPv6 address only if nothing or a valid
// port follows them.
TEST(SplitHostPort, AWrittenPortIsHonoured) {
  struct Case {
    std::string host;
    bool secure;
    std::string name;
    uint16_t port;
  } cases[] = {
      {"host.example", false, "host.example", 80},
      {"host.example", true, "host.example", 443},
      {"host.example:8080", false, "host.example", 8080},
      {"host.example:8443", true, "host.example", 8443},
      {"host.example:65535", false, "host.example", 65535},
      {"host.example:65536", false, "host.example:65536", 80},
      {"host.example:0", false, "host.example:0", 80},
      {"host.example:000080", false, "host.example:000080", 80},
      {"host.example:", false, "host.example:", 80},
      {"host.example:80x", false, "host.example:80x", 80},
      {"[::1]", false, "::1", 80},
      {"[::1]", true, "::1", 443},
      {"[2001:db8::5]:8080", false, "2001:db8::5", 8080},
      {"[::1]:", false, "[::1]:", 80},
      {"[::1]8080", false, "[::1]8080", 80},
      {"[::1]:99999", false, "[::1]:99999", 80},
      {"[::1", false, "[::1", 80},
  };
  for (const Case& c : cases) {
    HostPort split = split_host_port(c.host, c.secure);
    EXPECT_EQ(split.name, c.name) << c.host;
    EXPECT_EQ(split.port, c.port) << c.host;
  }
}

}  // namespace
}  // namespace fetcher
