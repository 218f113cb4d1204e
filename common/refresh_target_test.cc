// refresh_target_test -- download pages that refresh, as browsers follow them.
#include "common/refresh_target.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// Runs the three public functions over tables of input and expected URL, from the innermost
// outwards: first a bare refresh value, then HTML that holds such a value in a meta tag, then
// whole responses with status line, header and body. An empty expected URL stands for no refresh.
// A failure in the first table will often show up in the later ones too, as they go through
// refresh_url.
TEST(RefreshUrl, TheFormsBrowsersRead) {
  struct Case {
    std::string value, url;
  } cases[] = {
      {"0; url=http://h/f.zip", "http://h/f.zip"},
      {"0;URL=/f.zip", "/f.zip"},
      {"  5 ,  url = '/a b.zip' ", "/a b.zip"},
      {"3; url=\"/f.zip\"x", "/f.zip"},
      {"1.5;/direct.zip", "/direct.zip"},
      {"0", ""},
      {"0; ", ""},
      {"url=/f.zip", ""},  // no time: no refresh
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(refresh_url(c.value), c.url) << c.value;
}

TEST(MetaRefreshUrl, TheFirstMetaRefreshOutsideComments) {
  struct Case {
    // The last case has neither a closing quote nor ">": the tag then runs to the end of the text,
    // and so does its value.
    std::string html, url;
  } cases[] = {
      {"<html><head><meta http-equiv=\"refresh\" content=\"0; url=/f.zip\"></head>", "/f.zip"},
      {"<META HTTP-EQUIV=Refresh CONTENT='2;URL=http://m/f.zip?a=1&amp;b=2'>",
       "http://m/f.zip?a=1&b=2"},
      {"<meta content=\"0;url=/g.zip\" http-equiv=\"REFRESH\" />", "/g.zip"},
      {"<!-- <meta http-equiv=refresh content=\"0;url=/old.zip\"> -->"
       "<meta http-equiv=refresh content=\"0;url=/new.zip\">",
       "/new.zip"},
      {"<meta name=\"refresh\" content=\"0;url=/f.zip\">", ""},
      {"<meta http-equiv=\"refresh\" content=\"30\">", ""},
      {"<metadata http-equiv=refresh content=\"0;url=/f.zip\">", ""},
      {"<p>kein Verweis</p>", ""},
      {"<meta http-equiv=\"refresh\" content=\"0;url=/f.zip", "/f.zip"},
  };
  for (const Case& c : cases) EXPECT_EQ(meta_refresh_url(c.html), c.url) << c.html;
}

TEST(RefreshTargetOfResponse, OnlyAnHtmlAnswerThatRefreshes) {
  // The empty line that ends the header is left out, so that a case can add header lines first;
  // "\r\n" appended to this gives a complete header.
  const std::string html = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n";
  // 48 bytes, sent below in chunks of 16 and 32 as the chunked page
  const std::string meta = "<meta http-equiv=refresh content=\"0;url=/f.zip\">";
  struct Case {
    const char* label;
    // 8200 blanks exceed the 8192 bytes searched, so the whole meta tag lies beyond them. The
    // chunk sizes 10 and 20 are hexadecimal, 16 and 32 bytes, and split the tag in the middle.
    std::string response, url;
  } cases[] = {
      {"the header", html + "Refresh: 0; url=/h.zip\r\n\r\n" + meta, "/h.zip"},
      {"the meta tag", html + "\r\n<html>" + meta, "/f.zip"},
      {"a header without a URL leaves the meta tag", html + "Refresh: 10\r\n\r\n" + meta, "/f.zip"},
      {"past the first 8 KiB", html + "\r\n" + std::string(8200, ' ') + meta, ""},
      {"no HTML", "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nRefresh: 0;url=/x\r\n\r\n",
       ""},
      {"no 2xx", "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n\r\n" + meta, ""},
      {"a chunked page",
       html + "Transfer-Encoding: chunked\r\n\r\n10\r\n" + meta.substr(0, 16) + "\r\n20\r\n" +
           meta.substr(16) + "\r\n0\r\n\r\n",
       "/f.zip"},
      {"after an interim answer", "HTTP/1.1 103 Early Hints\r\n\r\n" + html + "\r\n" + meta,
       "/f.zip"},
      {"a plain page", html + "\r\n<html><p>Hallo</p></html>", ""},
      {"no header end", html + "Refresh: 0; url=/h.zip", ""},
  };
  // Prints the label, as a response may be thousands of bytes long.
  for (const Case& c : cases) EXPECT_EQ(refresh_target_of_response(c.response), c.url) << c.label;
}

}  // namespace
}  // namespace common
