// console_page_text_test -- the page's bytes as each console shows them.
#include "annotator/console_page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace annotator {
namespace {

std::string console_text(std::string_view bytes, PageEncoding encoding, bool utf8_console) {
  std::string text;
  write_page_text(bytes, encoding, utf8_console,
                  [&text](std::string_view piece) { text.append(piece); });
  return text;
}

TEST(PageTextForConsole, ConvertsForAUtf8ConsoleAsTheRequestsReadThePage) {
  struct Case {
    const char* bytes;
    PageEncoding encoding;
    const char* on_utf8_console;
  } cases[] = {
      {"\xdc"
       "bersicht\x80",
       PageEncoding::undeclared,
       "\xc3\x9c"
       "bersicht\xe2\x82\xac"},
      {"\xc3\x9c"
       "bersicht",
       PageEncoding::undeclared,
       "\xc3\x9c"
       "bersicht"},
      {"\xc3\xa4", PageEncoding::windows_1252, "\xc3\x83\xc2\xa4"},
      {"\xa4", PageEncoding::iso_8859_15, "\xe2\x82\xac"},
      {"\xe4", PageEncoding::utf8, "\xe4"},  // a UTF-8 page goes out as it is, even broken
      {"plain", PageEncoding::undeclared, "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(console_text(c.bytes, c.encoding, true), c.on_utf8_console) << c.bytes;
    EXPECT_EQ(console_text(c.bytes, c.encoding, false), c.bytes) << c.bytes;
  }
}

TEST(PageTextForConsole, AHugeTextConvertedInPiecesLosesNoByte) {
  // Pieces of 64 KiB: an umlaut on each side of every border.
  std::string bytes, expected;
  for (int k = 0; k < 3 * 64 * 1024 + 5; ++k) {
    bool umlaut = k % (64 * 1024) <= 1 || k % (64 * 1024) == 64 * 1024 - 1;
    bytes += umlaut ? '\xe4' : 'a';
    expected += umlaut ? "\xc3\xa4" : "a";
  }
  EXPECT_EQ(console_text(bytes, PageEncoding::windows_1252, true), expected);
}

}  // namespace
}  // namespace annotator
