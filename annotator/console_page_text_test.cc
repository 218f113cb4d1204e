// console_page_text_test -- the page's bytes as each console shows them.
#include "annotator/console_page_text.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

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
    EXPECT_EQ(page_text_for_console(c.bytes, c.encoding, true), c.on_utf8_console) << c.bytes;
    EXPECT_EQ(page_text_for_console(c.bytes, c.encoding, false), c.bytes) << c.bytes;
  }
}

}  // namespace
}  // namespace annotator
