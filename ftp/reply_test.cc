// reply_test -- FTP reply lines, multi-line replies and passive-mode answers.
#include "ftp/reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace ftp {
namespace {

TEST(ReplyCollector, SingleAndMultiLineReplies) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    size_t complete_after;  // lines taken when add_line first says complete; 0: never
    int code;
  } cases[] = {
      {"single line", {"220 ready"}, 1, 220},
      {"code alone", {"200"}, 1, 200},
      {"multi-line up to the same code and a blank",
       {"230-Welcome", "230-more", "  indented 123 x", "230 Login successful."},
       4,
       230},
      {"another code inside does not end it", {"220-a", "530 not the end", "220 end"}, 3, 220},
      {"hyphen after the same code does not end it", {"211-a", "211-b", "211 c"}, 3, 211},
      {"multi-line without its end", {"220-a", "b"}, 0, 220},
      {"lines before a code are passed over", {"noise", "331 Password"}, 2, 331},
      {"not a code: four digits", {"2200 x"}, 0, 0},
      {"not a code: letters", {"22a x"}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new collector for each case, since a code once taken stays and would decide how the next
    // case's lines are read.
    ReplyCollector reply;
    size_t complete_after = 0;
    // Feeding stops at the first complete reply, so complete_after is the earliest such line.
    for (size_t i = 0; i < c.lines.size() && complete_after == 0; ++i) {
      if (reply.add_line(c.lines[i])) complete_after = i + 1;
    }
    EXPECT_EQ(complete_after, c.complete_after) << c.label;
    // Checked for unfinished replies too: "220-a", "b" already has code 220, while "2200 x" leaves
    // it 0.
    EXPECT_EQ(reply.code(), c.code) << c.label;
  }
}

// The limit is 10 bytes, with a CR at the end not counted. "1234567890\r" is 11 bytes but counts
// as 10, so it waits for its LF; "12345678901" counts as 11 and is too long at once, LF or not.
TEST(ReplyLines, TakenUpToTheLineEndWithinTheLimit) {
  struct Case {
    const char* label;
    std::string pending;
    bool closed;
    ReplyLine result;
    std::string line;
    std::string left;
  } cases[] = {
      {"CR LF", "220 a\r\n331 b", false, ReplyLine::taken, "220 a", "331 b"},
      {"bare LF, CR inside kept", "2\r0\n", false, ReplyLine::taken, "2\r0", ""},
      {"no line end yet", "220 abc", false, ReplyLine::incomplete, "", "220 abc"},
      {"no line end, closed", "220 abc\r", true, ReplyLine::taken, "220 abc", ""},
      {"nothing, closed", "", true, ReplyLine::incomplete, "", ""},
      {"at the limit, CR not counted", "1234567890\r\n", false, ReplyLine::taken, "1234567890", ""},
      {"at the limit, its CR still to come", "1234567890\r", false, ReplyLine::incomplete, "",
       "1234567890\r"},
      {"over the limit without a line end", "12345678901", false, ReplyLine::too_long, "",
       "12345678901"},
      {"over the limit with one", "12345678901\r\nx", false, ReplyLine::too_long, "",
       "12345678901\r\nx"},
      {"over the limit, closed", "12345678901", true, ReplyLine::too_long, "", "12345678901"},
  };
  for (const Case& c : cases) {
    // Taking a line erases it from the buffer, so the call works on a copy of the const case.
    std::string pending = c.pending;
    std::string line;
    EXPECT_EQ(take_reply_line(&pending, c.closed, 10, &line), c.result) << c.label;
    // The line is assigned only when one is taken, so the other results expect it still empty.
    EXPECT_EQ(line, c.line) << c.label;
    EXPECT_EQ(pending, c.left) << c.label;
  }
}

// The refused rows stop at different checks: 65536 fits the five digits but not the range,
// "(|||12|" ends before its parenthesis, and "229 (" is too short for the delimiters to be read.
TEST(PassiveReplies, ExtendedPassivePort) {
  struct Case {
    const char* line;
    bool ok;
    uint16_t port;
  } cases[] = {
      {"229 Entering Extended Passive Mode (|||6446|)", true, 6446},
      {"229 ok (!!!65535!)", true, 65535},
      {"229 (|||65536|)", false, 0},
      {"229 (|||0|)", false, 0},
      {"229 (|||12|", false, 0},
      {"229 (||1|2|)", false, 0},
      {"229 (|||12:)", false, 0},
      {"229 no parenthesis", false, 0},
      {"229 (", false, 0},
  };
  for (const Case& c : cases) {
    uint16_t port = 0;
    EXPECT_EQ(extended_passive_port(c.line, &port), c.ok) << c.line;
    // The port is written only on success, so the 0 in refused rows is a filler.
    if (c.ok) {
      EXPECT_EQ(port, c.port) << c.line;
    }
  }
}

// The scan starts after the code and tries each number as the first of six. In "227 Mode 2 then
// (1,2,3,4,0,80)" the 2 has no comma after it, so the search moves on to the 1 and gives 0 * 256 +
// 80 = 80.
TEST(PassiveReplies, PassivePort) {
  struct Case {
    const char* line;
    bool ok;
    uint16_t port;
  } cases[] = {
      {"227 Entering Passive Mode (127,0,0,1,195,149).", true, 195 * 256 + 149},
      {"227 Entering Passive Mode 10,1,2,3,4,5", true, 4 * 256 + 5},
      {"227 =192,168,0,9,0,21", true, 21},
      {"227 Mode 2 then (1,2,3,4,0,80)", true, 80},
      {"227 (1,2,3,4,256,1)", false, 0},
      {"227 (1,2,3,4,5)", false, 0},
      {"227 (1,2,3,4,0,0)", false, 0},
      {"227 nothing", false, 0},
  };
  for (const Case& c : cases) {
    uint16_t port = 0;
    EXPECT_EQ(passive_port(c.line, &port), c.ok) << c.line;
    if (c.ok) {
      EXPECT_EQ(port, c.port) << c.line;
    }
  }
}

}  // namespace
}  // namespace ftp
