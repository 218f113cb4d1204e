// link_target_test -- a link target's request form.
#include "annotator/link_target.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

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
      // Every name of the standard's table, the legacy ones also without ";"
      // where it ends the name; the longest name wins.
      {"http://h/l&ouml;sung&szlig;&Auml;&uuml", "http://h/l\xC3\xB6sung\xC3\x9F\xC3\x84\xC3\xBC"},
      {"http://h/&euro;&NotEqualTilde;&notin;",
       "http://h/\xE2\x82\xAC\xE2\x89\x82\xCC\xB8\xE2\x88\x89"},
      {"http://h/a&b=c&amp", "http://h/a&b=c&"},
      {"http://h/&AMP;&ouml.zip&copy/", "http://h/&\xC3\xB6.zip\xC2\xA9/"},
      // Not references: no such name, a legacy name before "=" or a letter or
      // digit, a name of the table that needs its ";".
      {"http://h/&ampx&lang=x&ouml=1&oumlx&ouml1&nbspx&bogus;&;",
       "http://h/&ampx&lang=x&ouml=1&oumlx&ouml1&nbspx&bogus;&;"},
      {"http://h/&notit;&Ouml&ouml;", "http://h/&notit;\xC3\x96\xC3\xB6"},
      // A numeric reference without ";" ends at the first byte that is no
      // digit, as HTML reads it; "&#" without digits is text, and its "#"
      // starts the fragment.
      {"http://h/a&#12&b", "http://h/a\x0c&b"},
      {"http://h/b&#246.zip", "http://h/b\xC3\xB6.zip"},
      {"http://h/&#38x&#x41g", "http://h/&xAg"},
      {"http://h/a&#;b", "http://h/a&"},
      // 128 to 159 are the bytes of windows-1252; those it leaves out stay.
      {"http://h/&#150;&#128;&#x9f;&#129;", "http://h/\xE2\x80\x93\xE2\x82\xAC\xC5\xB8\xC2\x81"},
      // The fragment is what a decoded "#" starts too.
      {"http://h/f&#35;x", "http://h/f"},
      {"http://h/f?q=&#38;#1", "http://h/f?q=&"},
      {"http://h/#", "http://h/"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(request_form(c.target, PageEncoding::undeclared, &storage), c.request) << c.target;
  }
}

// A browser asks for the path in UTF-8 and the query in the page's encoding,
// whatever bytes the page writes.
TEST(RequestForm, BytesReadInThePagesEncoding) {
  using E = PageEncoding;
  struct Case {
    E encoding;
    std::string target, request;
  } cases[] = {
      // a Latin-1 page: its raw bytes, and references, go out as UTF-8 in the path
      {E::windows_1252,
       "http://h/gr\xF6\xDF"
       "e.zip",
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e.zip"},
      {E::undeclared,
       "http://h/gr\xF6\xDF"
       "e.zip",
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e.zip"},
      {E::windows_1252, "http://h/\x80&#246;", "http://h/\xE2\x82\xAC\xC3\xB6"},
      {E::iso_8859_15, "http://h/\xA4\xF6", "http://h/\xE2\x82\xAC\xC3\xB6"},
      // ... and in its own encoding in the query, references included
      {E::windows_1252, "http://h/s?q=\xF6&#252;&#8364;", "http://h/s?q=\xF6\xFC\x80"},
      {E::windows_1252, "http://h/\xF6?q=\xF6#\xF6", "http://h/\xC3\xB6?q=\xF6"},
      {E::iso_8859_15, "http://h/s?q=&#8364;&#8218;", "http://h/s?q=\xA4%26%238218%3B"},
      // an undeclared page with a valid UTF-8 target is read as UTF-8
      {E::undeclared,
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e?q=\xC3\xB6",
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e?q=\xC3\xB6"},
      {E::undeclared, "http://h/s?q=\xF6", "http://h/s?q=\xF6"},
      // a UTF-8 page keeps its bytes; a malformed one is what a browser makes of it
      {E::utf8,
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e",
       "http://h/gr\xC3\xB6\xC3\x9F"
       "e"},
      {E::utf8,
       "http://h/gr\xF6"
       "e",
       "http://h/gr\xEF\xBF\xBD"
       "e"},
      // a UTF-8 page read as Latin-1 is the author's declaration
      {E::windows_1252, "http://h/\xC3\xB6", "http://h/\xC3\x83\xC2\xB6"},
      // the host in UTF-8 too, for its ASCII form later
      {E::windows_1252,
       "http://b\xFC"
       "cher.example/",
       "http://b\xC3\xBC"
       "cher.example/"},
      // a named reference is decoded as a numeric one: the path in UTF-8, the
      // query in the page's encoding
      {E::windows_1252, "http://h/Preisliste%20M&auml;rz.pdf?m=M&auml;rz",
       "http://h/Preisliste%20M\xC3\xA4rz.pdf?m=M\xE4rz"},
      {E::iso_8859_15, "http://h/s?q=&euro;&hearts;", "http://h/s?q=\xA4%26%239829%3B"},
      {E::utf8, "http://b&uuml;cher.example/",
       "http://b\xC3\xBC"
       "cher.example/"},
      // an escaped host is decoded for its ASCII form; one that would hold a
      // character no host may hold stays as written
      {E::undeclared, "http://b%C3%BCcher.example/a%20b",
       "http://b\xC3\xBC"
       "cher.example/a%20b"},
      {E::undeclared, "ftp://anonymous@b%c3%bccher.example:21/f",
       "ftp://anonymous@b\xC3\xBC"
       "cher.example:21/f"},
      {E::undeclared, "http://h%2Fx.example/", "http://h%2Fx.example/"},
      {E::undeclared, "http://h%40x.example/", "http://h%40x.example/"},
      {E::undeclared, "http://b%FCcher.example/", "http://b%FCcher.example/"},
      {E::undeclared, "http://h/100%25", "http://h/100%25"},
      // ftp links have no query: all of it is path
      {E::windows_1252, "ftp://h/a?\xF6.zip", "ftp://h/a?\xC3\xB6.zip"},
      {E::windows_1252, "FTP://h/a?\xF6.zip", "FTP://h/a?\xC3\xB6.zip"},
      // ASCII only: as today, whatever the page declares
      {E::windows_1252, "http://h/a%F6?q=%FC&amp;r", "http://h/a%F6?q=%FC&r"},
      {E::utf8, "http://h/a b", "http://h/a b"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(request_form(c.target, c.encoding, &storage), c.request) << c.target;
  }
}

// What is requested is the address a browser asks for, after the references
// are decoded: a decoded "\" or "." counts as one written plainly.
TEST(RequestForm, TheAddressCleanedAsBrowsersCleanIt) {
  struct Case {
    std::string target, request;
  } cases[] = {
      {"http://h/pub\\a.zip", "http://h/pub/a.zip"},
      {"http://h/x/&#46;&#46;/tool.zip#top", "http://h/tool.zip"},
      {"http://h&#92;pub&#92;a.zip", "http://h/pub/a.zip"},
      {"http://h?datei=7&amp;x=1", "http://h/?datei=7&x=1"},
      {"ftp://h/pub/../a.zip", "ftp://h/a.zip"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(request_form(c.target, PageEncoding::undeclared, &storage), c.request) << c.target;
  }
}

}  // namespace
}  // namespace annotator
