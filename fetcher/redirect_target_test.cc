// redirect_target_test -- where Location values lead, relative ones included.
#include "fetcher/redirect_target.h"

#include <gtest/gtest.h>

namespace fetcher {
namespace {

TEST(RedirectedUrl, NewArgumentTextAfterARedirection) {
  struct Case {
    // `argument_text` has no scheme where a relative value came from an http page; a value with
    // its own scheme, or an https page, keeps one.
    std::string first_url, location, argument_text;
  } cases[] = {
      {"http://host.example/dir/page.html", "/new/y.html", "host.example/new/y.html"},
      {"http://host.example/dir/page.html", "z.html", "host.example/dir/z.html"},
      {"http://host.example/dir/page.html", "http://other.example/q", "http://other.example/q"},
      {"http://host.example", "z.html", "host.example/z.html"},
      {"http://host.example:8080/dir/", "/a", "host.example:8080/a"},
      // a relative target of an https page stays https
      {"https://host.example/dir/page.html", "/new/y.html", "https://host.example/new/y.html"},
      {"https://host.example/dir/page.html", "z.html", "https://host.example/dir/z.html"},
      // blanks in a Location value stay part of its URL
      {"http://host.example/d/", "a b.html", "host.example/d/a b.html"},
      {"http://host.example/d/", "http://o.example/a b out.txt", "http://o.example/a b out.txt"},
  };
  for (const Case& c : cases) {
    DirectoryPrefix prefix = directory_prefix_of(split_target(c.first_url).url);
    // The same file name is added on both sides, so the comparison rests on the URL alone.
    EXPECT_EQ(redirected_url(c.location, prefix) + " pagefetch.out",
              c.argument_text + " pagefetch.out")
        << c.first_url << " -> " << c.location;
  }
}

TEST(DirectoryPrefixOf, UpToTheLastSlashFromPositionTwoOn) {
  EXPECT_EQ(directory_prefix_of(split_url("http://h/a/b.html")).text, "h/a/");
  EXPECT_EQ(directory_prefix_of(split_url("http://h")).text, "h");
  // A slash at position 1 ends no directory, so the whole text "/x" stays.
  EXPECT_EQ(directory_prefix_of(split_url("http:///x")).text, "/x");  // "/" at position 1
  // The secure mark must survive the cut, since redirected_url chooses the base's scheme by it.
  EXPECT_TRUE(directory_prefix_of(split_url("https://h/x")).secure);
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
