// ftp_transcript_test -- sizes and problem classes read from FTP transcripts.
#include "annotator/ftp_transcript.h"

#include <gtest/gtest.h>

#include <vector>

#include "annotator/ftp_problem.h"

namespace annotator {
namespace {

// Feeds sample FTP client transcripts to a TranscriptReader and checks the size, listing line,
// link target and reply state it ends with. The read helper splits the target, hands the lines
// over in order until the reader stops, and returns the final reading. A line means something
// different before and after the echo of the "dir" command, so the place of that echo decides many
// of the cases. The problem tests carry on from the reply state to the problem class, and the last
// one from there to the texts.
constexpr const char* kListing = "-rw-r--r--    1 owner    group     1234567 Dec 20 12:00 file.zip";

// Feeds the lines as the probe does, stopping when the reader says so, and
// tells how many lines were taken.
TranscriptReading read(const std::string& target, const std::vector<std::string>& lines,
                       size_t* taken = nullptr) {
  // The reader keeps its own copy of the link, so the temporary may end with this statement.
  TranscriptReader reader(split_ftp_link(target));
  size_t count = 0;
  for (const std::string& line : lines) {
    // Counted before the line is taken, so the line that stops the reading is included.
    ++count;
    if (!reader.take_line(line)) break;
  }
  if (taken != nullptr) *taken = count;
  // Returned by value: reading() refers into the local reader, which ends here.
  return reader.reading();
}

TEST(TranscriptReader, SizesFromListingLines) {
  struct Case {
    const char* label;
    std::string target;
    std::vector<std::string> lines;
    double size;
  } cases[] = {
      {"worked example",
       "ftp://host.example/dir/file.zip",
       {"220 ready", "230 Login successful.", "dir \"/dir/file.zip\"", kListing, "226 Done"},
       1234567},
      {"runs of blanks and blanks around the line",
       "ftp://h/dir/file.zip",
       {"dir \"/dir/file.zip\"", "   -rw-r--r--  1  o   g   42   Dec 20 12:00 file.zip  "},
       42},
      {"a first line reading 0 is overridden",
       "ftp://h/dir/file.zip",
       {"dir \"/dir/file.zip\"", "-rw-r--r-- 1 o g 0 Dec 20 file.zip",
        "-rw-r--r-- 1 o g 77 Dec 20 /dir/file.zip"},
       77},
      {"a line only reading 0 gives 0",
       "ftp://h/dir/file.zip",
       {"230 in", "dir \"/dir/file.zip\"", "-rw-r--r-- 1 o g 0 Dec 20 file.zip"},
       0},
      {"a fifth field that is no number gives 0",
       "ftp://h/dir/file.zip",
       {"dir \"/dir/file.zip\"", "file.zip has no size"},
       0},
      {"fewer than five fields give 0", "ftp://h/x.zip", {"dir \"/x.zip\"", "x.zip"}, 0},
      {"file name matched with its letter case",
       "FTP://Host.Example/Pub/A.ZIP",
       {"dir \"/Pub/A.ZIP\"", "-rw-r--r-- 1 o g 5 Dec 20 a.zip", "-rw-r--r-- 1 o g 6 Dec 20 A.ZIP"},
       6},
      {"no path: the host names the listing line",
       "ftp://host.example",
       {"dir \"\"", "-rw-r--r-- 1 o g 9 Dec 20 other", "-rw-r--r-- 1 o g 8 Dec 20 host.example"},
       8},
      {"a tab is not trimmed and not a field separator",
       "ftp://h/f.zip",
       {"dir \"/f.zip\"", "\t-rw-r--r-- 1 o g\t12 f.zip"},
       0},
  };
  // A matching line that reads 0 does not stop the reader, so a later 77 replaces it. In the row
  // without a path, listed_path is empty and must match nothing; otherwise the line for "other"
  // would end the reading at 9. In the tab row only blanks separate fields, so "g\t12" is the
  // fourth field and "f.zip" the fifth, which is no number and gives 0.
  for (const Case& c : cases) {
    EXPECT_EQ(read(c.target, c.lines).size, c.size) << c.label;
  }
}

// The client asks SIZE only after a listing without a line for the file;
// its "213" reply counts only after the echo, and never over a listing.
TEST(TranscriptReader, SizeReplyAfterTheSizeEcho) {
  struct Case {
    const char* label;
    std::vector<std::string> lines;
    // -1 means that no size was read. 0 counts as read and already keeps a later SIZE reply out.
    double size;
  } cases[] = {
      {"213 after the echo",
       {"dir \"/pub/link.zip\"", "150 Here", "226 Done", "size \"/pub/link.zip\"",
        "200 Switching to Binary mode.", "213 17000", "quit", "221 Bye"},
       17000},
      {"a refused SIZE gives none",
       {"dir \"/pub/link.zip\"", "226 Done", "size \"/pub/link.zip\"", "200 ok",
        "550 Could not get file size."},
       -1},
      {"213 that is no plain number",
       {"dir \"/pub/link.zip\"", "size \"/pub/link.zip\"", "213 17e3"},
       -1},
      {"213 before the echo does not count",
       {"dir \"/pub/link.zip\"", "213 17000", "226 Done"},
       -1},
      {"213 before the listing echo does not count",
       {"213 17000", "dir \"/pub/link.zip\"", "226 Done"},
       -1},
      {"the listing keeps priority",
       {"dir \"/pub/link.zip\"", "-rw-r--r-- 1 o g 5 Dec 20 link.zip", "size \"/pub/link.zip\"",
        "213 17000"},
       5},
      {"a listing line reading 0 keeps priority too",
       {"dir \"/pub/link.zip\"", "-rw-r--r-- 1 o g 0 Dec 20 link.zip", "size \"/pub/link.zip\"",
        "213 17000"},
       0},
      {"213 0 is a size of 0",
       {"dir \"/pub/link.zip\"", "size \"/pub/link.zip\"", "200 ok", "213 0"},
       0},
  };
  // A 213 line before the SIZE echo is skipped as an ordinary server reply. After the echo, "200
  // ok" leaves the reader waiting for the 213 line. When the listing gave 5, the reader stops
  // before the echo; when it gave 0, the reader goes on, but the reply is dropped because the size
  // is no longer -1.
  for (const Case& c : cases) {
    EXPECT_EQ(read("ftp://h/pub/link.zip", c.lines).size, c.size) << c.label;
  }
}

TEST(TranscriptReader, TheFirstSizeAboveZeroStands) {
  size_t taken = 0;
  TranscriptReading reading =
      read("ftp://h/dir/file.zip",
           {"dir \"/dir/file.zip\"", kListing, "-rw-r--r-- 1 o g 9 Dec 20 file.zip"}, &taken);
  EXPECT_EQ(taken, 3u);
  EXPECT_EQ(reading.size, 1234567);
  EXPECT_EQ(reading.listing_line, kListing);
}

// After the size, the first reply to the client's RETR tells whether the
// server hands the file out; reading ends there.
TEST(TranscriptReader, TheReplyToRetrSaysWhetherTheFileIsHandedOut) {
  struct Case {
    const char* reply;
    bool refused;
  } cases[] = {
      {"550 Failed to open file.", true},
      {"450 Busy, try later.", true},
      {"150 Opening BINARY mode data connection for f.zip (9 bytes).", false},
      {"125 Data connection already open; transfer starting.", false},
  };
  for (const Case& c : cases) {
    size_t taken = 0;
    TranscriptReading reading =
        read("ftp://h/dir/file.zip",
             {"dir \"/dir/file.zip\"", kListing, "226 Done", "229 Extended (|||30001|)",
              "retr \"/dir/file.zip\"", c.reply, "426 Failure writing network stream.", "quit"},
             &taken);
    EXPECT_EQ(reading.size, 1234567) << c.reply;
    EXPECT_EQ(reading.refused_to_hand_out, c.refused) << c.reply;
    EXPECT_EQ(taken, 6u) << c.reply;
  }
}

TEST(TranscriptReader, ProblemClassesWithoutASize) {
  struct Case {
    const char* label;
    std::string target;
    std::vector<std::string> lines;
    FtpProblem problem;
  } cases[] = {
      {"empty transcript", "ftp://h/f.zip", {}, FtpProblem::ftp_problem},
      {"nothing recognised",
       "ftp://h/f.zip",
       {"220 hi", "dir \"/f.zip\""},
       FtpProblem::ftp_problem},
      {"logged in, nothing listed",
       "ftp://h/f.zip",
       {"220 hi", "230 Login successful.", "dir \"/f.zip\"", "226 Done", "quit"},
       FtpProblem::no_access},
      {"refused login", "ftp://h/f.zip", {"331 pw", "530 Login incorrect."}, FtpProblem::busy},
      {"230 then 530 before the echo: the later wins",
       "ftp://h/f.zip",
       {"230 ok", "530 no", "dir \"/f.zip\""},
       FtpProblem::busy},
      {"530 then 230", "ftp://h/f.zip", {"530 no", "230 ok"}, FtpProblem::no_access},
      {"replies after the echo change nothing",
       "ftp://h/f.zip",
       {"230 ok", "dir \"/f.zip\"", "530 no", "Keine Verbindung mehr"},
       FtpProblem::no_access},
      {"host not found", "ftp://h/f.zip", {"Unbekannter Host h."}, FtpProblem::host_not_found},
      {"no connection, indented",
       "ftp://h/f.zip",
       {"  Keine Verbindung mit h: refused"},
       FtpProblem::no_connection},
      {"texts must match in case and with their blank",
       "ftp://h/f.zip",
       {"230", "unbekannter Host h", "Keine Verbindung", "DIR \"/f.zip\"", "530-multi"},
       FtpProblem::ftp_problem},
      {"lines before the echo are never listing lines",
       "ftp://h/f.zip",
       {"230 ok", "-rw-r--r-- 1 o g 5 Dec 20 f.zip", "dir \"/f.zip\""},
       FtpProblem::no_access},
      {"a missing-file reply naming the path is no listing line",
       "ftp://h/pub/x.zip",
       {"230 ok", "dir \"/pub/x.zip\"", "550 /pub/x.zip: No such file or directory",
        "550-/pub/x.zip", "quit"},
       FtpProblem::no_access},
  };
  for (const Case& c : cases) {
    // Lines are trimmed before they are compared, so the indented client message is recognised,
    // while a bare "230" lacks the blank that the match needs. Once the echo has switched the
    // reader to the listing, reply states are no longer updated: the later "530 no" leaves the
    // login at 230, which gives no_access. An empty transcript keeps ReplyState::none and gives
    // ftp_problem.
    TranscriptReading reading = read(c.target, c.lines);
    EXPECT_EQ(reading.size, -1) << c.label;
    EXPECT_EQ(problem_for_reply_state(reading.reply_state), c.problem) << c.label;
  }
}

// "12-20-06" fails at its third character, and "1234" has a digit where the blank or hyphen must
// stand, so both lines go on to be read as listings.
TEST(TranscriptReader, ReplyRuleKeepsListingsThatStartWithDigits) {
  // Only three digits and a blank or hyphen make a reply; other listing forms stay.
  EXPECT_EQ(read("ftp://h/f.zip", {"dir \"/f.zip\"", "12-20-06  12:00PM  300 f.zip"}).size, 300);
  EXPECT_EQ(read("ftp://h/f.zip", {"dir \"/f.zip\"", "1234 x y z 55 f.zip"}).size, 55);
  EXPECT_TRUE(is_server_reply("550-x"));
  // Too short: the fourth character is part of the rule, and the length is checked before it is
  // read.
  EXPECT_FALSE(is_server_reply("550"));
  EXPECT_FALSE(is_server_reply("55 x"));
}

TEST(TranscriptReader, ListingLineReadingMinusOneIsNoSizeButZero) {
  // A negative size is a server's lie, read like a field that is no number.
  TranscriptReading reading =
      read("ftp://h/f.zip", {"220 hi", "dir \"/f.zip\"", "  a b c d -1 f.zip  ", "x"});
  // The difference matters because -1 marks a size not yet read, which would still let a SIZE
  // reply fill it in.
  EXPECT_EQ(reading.size, 0);
  EXPECT_EQ(reading.listing_line, "a b c d -1 f.zip");
}

TEST(TranscriptReader, FoldersAndLinksGiveNoSize) {
  TranscriptReading folder =
      read("ftp://h/pub/sub",
           {"230 ok", "dir \"/pub/sub\"", "drwxr-xr-x 2 o g 4096 Dec 20 12:00 sub", "226 Done"});
  // The 4096 in the size field is ignored because the entry is not a file.
  EXPECT_EQ(folder.size, -1);
  EXPECT_EQ(folder.link_target, "");
  EXPECT_EQ(problem_for_reply_state(folder.reply_state), FtpProblem::no_access);
  EXPECT_EQ(read("ftp://h/pub/d", {"230 ok", "dir \"/pub/d\"", "12-20-06 02:05PM <DIR> d"}).size,
            -1);
  TranscriptReading link =
      read("ftp://h/pub/l.zip", {"230 ok", "dir \"/pub/l.zip\"",
                                 "lrwxrwxrwx 1 o g 5 Dec 20 12:00 l.zip -> f.zip", "226 Done"});
  EXPECT_EQ(link.size, -1);
  // The target is the text after "->"; the 5 on that line is not taken as a size.
  EXPECT_EQ(link.link_target, "f.zip");
  // The link's own line names the link; a later file line of the same name wins.
  TranscriptReading both =
      read("ftp://h/l.zip", {"dir \"/l.zip\"", "lrwxrwxrwx 1 o g 5 Dec 20 12:00 l.zip -> f.zip",
                             "-rw-r--r-- 1 o g 8 Dec 20 12:00 l.zip"});
  EXPECT_EQ(both.size, 8);
}

TEST(TranscriptReader, ListingLinesMatchTheDecodedPathOrName) {
  const char* target = "ftp://h/pub/file%20name.zip";
  EXPECT_EQ(read(target,
                 {"dir \"/pub/file%20name.zip\"", "-rw-r--r-- 1 o g 9 Dec 20 12:00 file name.zip"})
                .size,
            9);
  // Neither the decoded path nor the decoded name occurs in a line that spells the blank as "%20".
  // The result -1 shows that the line was passed over, since a line that was read without a number
  // would give 0.
  EXPECT_EQ(read(target, {"dir \"/pub/file%20name.zip\"",
                          "-rw-r--r-- 1 o g 9 Dec 20 12:00 file%20name.zip"})
                .size,
            -1);
}

TEST(TranscriptReader, MarkedServerTextIsNeverAnEchoOrAReply) {
  // What the client writes for server lines outside the reply form.
  TranscriptReading reading =
      read("ftp://h/pub/f.zip",
           {"| dir \"/pub/f.zip\"", "| -rw-r--r-- 1 ftp ftp 7777777 Dec 20 12:00 f.zip",
            "| Keine Verbindung mit h", "220 ready", "230 in", "dir \"/pub/f.zip\"",
            "-rw-r--r-- 1 ftp ftp 1234 Dec 20 12:00 f.zip"});
  EXPECT_EQ(reading.size, 1234);
  // Had the marked "dir" line counted as the echo, "230 in" would have arrived in listing mode and
  // the state would still be none.
  EXPECT_EQ(reading.reply_state, ReplyState::logged_in);
}

TEST(TranscriptReader, MarkedServerTextAfterTheEchoIsNoListing) {
  // A missing file: the server's text after the reply names the file in
  // five fields, as a listing line would.
  TranscriptReading reading =
      read("ftp://h/pub/f.zip", {"230 in", "dir \"/pub/f.zip\"", "150 here", "226-Done",
                                 "| Sent f.zip in 1234 ms", "226 ok"});
  // With the mark counted as a field, 1234 is the fifth one, so reading this line as a listing
  // would give a size of 1234.
  EXPECT_EQ(reading.size, -1);
  EXPECT_EQ(reading.listing_line, "");
}

TEST(FtpProblem, TextsAndTags) {
  struct Case {
    int32_t reply_state;
    const char* console;
    const char* tag;
  } cases[] = {
      {0, "FTP problem ", "  FTP problem "},    {-2, "FTP without connection ", "  No Connect "},
      {-1, "Unkown host ", " Unknown host "},   {230, "No access ", "    no access "},
      {530, "FTP too busy ", "     FTP busy "}, {7, "Unkown error ", "Unknown error "},
  };
  for (const Case& c : cases) {
    // The enum has a fixed underlying type, so casting 7, which no enumerator names, is well
    // defined and reaches the fallback texts.
    FtpProblem problem = problem_for_reply_state(static_cast<ReplyState>(c.reply_state));
    // Both texts are compared exactly, padding blanks included.
    EXPECT_EQ(problem_console_text(problem), c.console);
    EXPECT_EQ(problem_log_tag(problem), c.tag);
  }
}

}  // namespace
}  // namespace annotator
