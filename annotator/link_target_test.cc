// link_target_test -- finding a page's link target and its request form.
#include "annotator/link_target.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

TEST(FindAbsoluteTarget, PageForms) {
  struct Case {
    std::string line;
    bool found;
    std::string target;
  } cases[] = {
      {"<a href=\"http://h/a b>c.zip\">x", true, "http://h/a b>c.zip"},
      {"<a href='http://h/f.zip'>x</a>", true, "http://h/f.zip"},
      {"<a href=\"http://h/it's\">x</a>", true, "http://h/it's"},
      {"<a href='http://h/\"q\"'>x</a>", true, "http://h/\"q\""},
      {"<a href = \"http://h/f\">", true, "http://h/f"},
      {"<a HREF\t=\t'http://h/f'>", true, "http://h/f"},
      {"<a\thref=\"http://h/f\">", true, "http://h/f"},
      {"href=\"http://h/f\" and more", true, "http://h/f"},
      {"<a href=\" \thttp://h/f \t\">", true, "http://h/f"},
      {"<a href=http://h/a.zip>x y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip x>y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip\tx>y", true, "http://h/a.zip"},
      {"<a href=http://h/a.zip", false, ""},
      {"<a href=\"http://h/no-close>x", false, ""},
      {"<a href='http://h/no-close\">x", false, ""},
      {"<a href=\"\">x", false, ""},
      // The first absolute target counts; relative ones before it are passed.
      {"<td><a href=\"notes.html\">N</a></td><td><a href=\"http://h/f.zip\">f</a>", true,
       "http://h/f.zip"},
      {"<a href=\"mailto:me@h\">m</a> <a href='ftp://h/f'>", true, "ftp://h/f"},
      {"<a href=\"a.html\">a</a><a href=b.html>b</a>", false, ""},
      {"<a href=\"sftp://h/f\">x</a> <a href=\"gopher://h/y\">", true, "sftp://h/f"},
      // Not an href attribute: glued to what comes before, text between tags,
      // another attribute's value, an href with no "=".
      {"<a xhref=\"http://h/f\">", false, ""},
      {"<p>see href=\"http://h/f\"</p>", false, ""},
      {"<a title=\"x href='http://h/t'\" href=\"http://h/f\">", true, "http://h/f"},
      {"<a title='>' href=\"http://h/f\">", true, "http://h/f"},
      {"<a href title=x>", false, ""},
      {"<a title=\"open", false, ""},
  };
  for (const Case& c : cases) {
    std::string_view target = "unchanged";
    EXPECT_EQ(find_absolute_target(c.line, &target), c.found) << c.line;
    if (c.found) {
      EXPECT_EQ(target, c.target) << c.line;
    }
  }
}

TEST(RequestForm, ReferencesDecodedAndFragmentDropped) {
  struct Case {
    std::string target, request;
  } cases[] = {
      {"http://h/f.bin", "http://h/f.bin"},
      {"http://h/f.bin#top", "http://h/f.bin"},
      {"http://h/dl.cgi?id=5&amp;lang=de", "http://h/dl.cgi?id=5&lang=de"},
      {"http://h/&quot;&lt;&gt;&apos;&amp;amp;", "http://h/\"<>'&amp;"},
      {"http://h/a&#32;b&#x41;&#X4a;&#0065;", "http://h/a bAJA"},
      {"http://h/&#228;&#x20AC;&#x1F600;", "http://h/\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"http://h/&#0;&#xD800;&#99999999999;", "http://h/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      // Not references: kept as written.
      {"http://h/a&b=c&amp", "http://h/a&b=c&amp"},
      {"http://h/&AMP;&ampx&lang=x", "http://h/&AMP;&ampx&lang=x"},
      // An unfinished numeric reference leaves a "#", which starts the fragment.
      {"http://h/a&#12&b", "http://h/a&"},
      // The fragment is what a decoded "#" starts too.
      {"http://h/f&#35;x", "http://h/f"},
      {"http://h/f?q=&#38;#1", "http://h/f?q=&"},
      {"http://h/#", "http://h/"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(request_form(c.target, &storage), c.request) << c.target;
  }
}

}  // namespace
}  // namespace annotator
