// terminal_text_test -- what of a text from outside a terminal is shown escaped.
#include "platform/terminal_text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Runs a table of byte strings through terminal_text and needs_terminal_escapes, checking that
// both agree on which rows hold a control.
TEST(TerminalText, ControlsAreEscapedAndLineEndsStay) {
  struct Case {
    const char* label;
    // A std::string rather than a C string, so the row with a NUL inside keeps all 3 of its bytes.
    std::string bytes;
    bool utf8;
    std::string shown;
  };
  const Case cases[] = {
      {"plain text and line ends", "http://h/a b.zip\r\nnext\n\ttab", false,
       "http://h/a b.zip\r\nnext\n\ttab"},
      {"a window title", "x\x1b]0;owned\x07y", false, "x%1B]0;owned%07y"},
      {"clear, backspace, DEL", "\x1b[2J\b\x7f", false, "%1B[2J%08%7F"},
      {"a CR that ends no line", "a\rb\r", false, "a%0Db%0D"},
      {"NUL inside", std::string("a\0b", 3), false, "a%00b"},
      {"C1 CSI in UTF-8",
       "a\xc2\x9b"
       "2Jb",
       true, "a%C2%9B2Jb"},
      {"letters past ASCII in UTF-8 stay",
       "Gr\xc3\xb6\xc3\x9f"
       "e \xc2\xa0\xe2\x82\xac",
       true,
       "Gr\xc3\xb6\xc3\x9f"
       "e \xc2\xa0\xe2\x82\xac"},
      {"Latin-1 bytes on an 8-bit console stay", "Gr\xf6\xdf\x9b", false, "Gr\xf6\xdf\x9b"},
      {"a lead byte at the very end", "a\xc2", true, "a\xc2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(terminal_text(c.bytes, c.utf8), c.shown);
    // The expected flag follows from the row itself: "a\xc2" is shown unchanged, so it expects
    // false, while "a\rb\r" becomes "a%0Db%0D" and expects true.
    EXPECT_EQ(needs_terminal_escapes(c.bytes, c.utf8), c.shown != c.bytes);
  }
}

}  // namespace
}  // namespace platform
