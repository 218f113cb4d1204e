// redirect_target_test -- Location values resolved against the URL that carried them.
#include "fetcher/redirect_target.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

TEST(RedirectedUrl, ResolvedAgainstTheUrlThatCarriedTheLocation) {
  struct Case {
    std::string carrier, location, url;
  } cases[] = {
      {"http://host.example/dir/page.html", "/new/y.html", "host.example/new/y.html"},
      {"http://host.example/dir/page.html", "z.html", "host.example/dir/z.html"},
      {"http://host.example/dir/page.html", "http://other.example/q", "http://other.example/q"},
      {"http://host.example", "z.html", "host.example/z.html"},
      {"http://host.example:8080/dir/", "/a", "host.example:8080/a"},
      {"127.0.0.1:8080/d/x", "../y", "127.0.0.1:8080/y"},
      // a scheme-relative value names the host; the page's scheme stays
      {"http://host.example/d/x", "//other.example/z", "other.example/z"},
      {"https://host.example/d/x", "//other.example/z", "https://other.example/z"},
      // a relative target of an https page stays https
      {"https://host.example/dir/page.html", "/new/y.html", "https://host.example/new/y.html"},
      {"https://host.example/dir/page.html", "z.html", "https://host.example/dir/z.html"},
      {"https://b.example/y", "/z", "https://b.example/z"},
      // query kept, fragment dropped, dot segments of an absolute value removed
      {"http://h/a/b?q=1", "?q=2#top", "h/a/b?q=2"},
      {"http://h/a/b#x", "c", "h/a/c"},
      {"http://h/a/b", "http://o/x/../y#f", "http://o/y"},
      {"http://h/a/b", "HTTP://o/y", "HTTP://o/y"},
      // "://" inside a query does not make the value absolute
      {"http://h/a/b", "/go?to=http://o/x", "h/go?to=http://o/x"},
      // blanks in a Location value stay part of its URL
      {"http://host.example/d/", "a b.html", "host.example/d/a b.html"},
      {"http://host.example/d/", "http://o.example/a b out.txt", "http://o.example/a b out.txt"},
      {"http://host.example/d/", "  /x  ", "host.example/x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(redirected_url(c.location, split_target(c.carrier).url), c.url)
        << c.carrier << " -> " << c.location;
  }
}

TEST(WithoutDefaultPort, OnlyThePort80OfAPlainHttpAddress) {
  struct Case {
    // The three characters before the first "/" after the host decide: ":8080" ends in "080" and
    // stays, and a ":80" later in the path is not looked at.
    std::string location, result;
  } cases[] = {
      {"http://host.example:80/a", "http://host.example/a"},
      {"http://host.example:80", "http://host.example"},
      {"HTTP://host.example:80/a:80", "HTTP://host.example/a:80"},
      {"http://host.example:8080/a", "http://host.example:8080/a"},
      {"http://host.example/a:80", "http://host.example/a:80"},
      {"https://host.example:80/a", "https://host.example:80/a"},
      {"/a:80", "/a:80"},
  };
  for (const Case& c : cases) EXPECT_EQ(without_default_port(c.location), c.result) << c.location;
}

}  // namespace
}  // namespace fetcher
