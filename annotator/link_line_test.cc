// link_line_test -- which lines are link lines, their reports, and the rewrite.
#include "annotator/link_line.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "annotator/run_values.h"
#include "common/file_table.h"
#include "testing/mask_stamps.h"
#include "testing/scoped_temp_dir.h"

namespace annotator {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;

// Gives one canned measurement and remembers what it was asked for.
class CannedMeasurer : public Measurer {
 public:
  // Notes each question first and then looks for an answer under the exact request target; a
  // target that has none gets the common `answer`.
  Measurement measure(int64_t line_number, ProbeKind kind,
                      std::string_view request_target) override {
    // The target is copied into a string, since the view may point into a buffer that is gone when
    // the test looks at it.
    asked.push_back({line_number, kind, std::string(request_target)});
    auto own = answers.find(std::string(request_target));
    return own != answers.end() ? own->second : answer;
  }
  struct Question {
    int64_t line_number;
    ProbeKind kind;
    std::string request_target;
  };
  // Grows with each call; a test that counts the questions of one line has to clear it before that
  // line.
  std::vector<Question> asked;
  Measurement answer;
  std::map<std::string, Measurement> answers;  // by request target, before `answer`
};

// Runs lines through process_line with a real log file and a captured console. Each call of
// process() replaces `console_`, `log_` and `count_`, so checks always concern the latest line,
// while the log file and the line number go on as in a run.
class ProcessLine : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.placeholder = "MB?";
    // Appended to, as in a run; an output file takes its name only on close.
    ASSERT_TRUE(common::open_file("SIZETAGS.LOG", common::OpenMode::append, kLogFile));
  }
  // Closes the log before the members are destroyed, and with them `dir_`, the folder of the test.
  void TearDown() override { common::close_all_files(); }

  // Runs one line; gives back the output line, and fills console and log.
  std::string process(const std::string& line) {
    ::testing::internal::CaptureStdout();
    std::string output = process_line(line, ++line_number_, run_, measurer_, &count_);
    // Buffered output has to be written before the capture ends and the log is read back;
    // otherwise text could be missing or turn up with the next line.
    common::flush_all_files();
    console_ = ::testing::internal::GetCapturedStdout();
    std::string log = read_file("SIZETAGS.LOG");
    // The log is appended to, so the part that earlier calls have already seen is cut off.
    log_ = log.substr(logged_);
    logged_ = log.size();
    return output;
  }

  // Log lines with their date and time masked.
  std::string masked_log() const { return testing_support::mask_stamps(log_); }

  ScopedTempDir dir_;
  RunValues run_;
  CannedMeasurer measurer_;
  int64_t line_number_ = 0;
  std::string console_, log_;
  LineCount count_;
  // Length of the log after the last call, which is where the next line's entries begin.
  size_t logged_ = 0;
};

// `unlinked` is true where "MB?" stands in the shown text and takes no link: relative and mailto
// targets, an unfinished tag and an href outside a tag count as no link. The first case is false
// for another reason: it has a link but no placeholder.
TEST_F(ProcessLine, LinesThatAreNotLinkLinesStaySilent) {
  // A placeholder without a link shows in the page: the run counts it.
  struct Case {
    const char* line;
    bool unlinked;
  } cases[] = {
      {"<a href=\"gopher://h/x\">no placeholder</a>", false},
      {"MB? but no link", true},
      {"MB? <a href=gopher://h/x", true},
      {"<a href=\"relative/file.zip\">MB?</a>", true},
      {"<a href=\"mailto:me@host\">MB?</a>", true},
      {"<td><a href=\"notes.html\">Notes</a></td><td><a href='f.zip'>MB?</a></td>", true},
      {"<p>MB? href=\"gopher://h/x\" written as text</p>", true},
      // An href outside a tag is text.
      {"href=\"gopher://h/x\" MB?", true},
      // Only the exact letter case shows as the placeholder.
      {"mb? but no link", false},
  };
  for (const Case& c : cases) {
    // process() must run first in each round, as the checks after it read the values it has
    // stored.
    EXPECT_EQ(process(c.line), c.line);
    EXPECT_FALSE(count_.link_line) << c.line;
    EXPECT_EQ(count_.unlinked > 0, c.unlinked) << c.line;
    EXPECT_EQ(console_, "") << c.line;
    EXPECT_EQ(log_, "") << c.line;
  }
}

// The quote swallows the rest of the line, so there is neither a link to measure nor a placeholder
// left without one. The note goes to console and log in the same words, with single bytes for the
// two German letters.
TEST_F(ProcessLine, AQuoteThatNeverEndsIsSaidOnce) {
  std::string line = "<a href=\"gopher://h/x>MB?</a>";
  EXPECT_EQ(process(line), line);
  // The placeholder went into the href value: it shows nowhere.
  EXPECT_EQ(count_.unlinked, 0);
  std::string note =
      "Hinweis: In Zeile 1 fehlt ein schlie\xdf"
      "endes Anf\xfchrungszeichen; die Zeile wird f\xfcr sich gelesen.\r\n";
  EXPECT_EQ(console_, note);
  EXPECT_EQ(log_, note);
}

// "D T" stands for the masked date and time, and the 13 characters of the field follow at once:
// "Can't sftp" has 10 and gets three blanks, "Can't abcdefg" fills the field and touches the
// stamp. Console and log show the target as the page writes it, with "&amp;" and fragment, but
// without the blanks inside the quotes.
TEST_F(ProcessLine, UnsupportedSchemesAreReportedInA13CharacterField) {
  struct Case {
    std::string line, console, log;
  } cases[] = {
      {"<a HREF=\"gopher://h/x\">mb?</a>", "gopher://h/xCan't gopher\r\n",
       "D T Can't gopher gopher://h/x\r\n"},
      {"<a href=abcdefg://h/x>MB?</a>", "abcdefg://h/xCan't abcdefg\r\n",
       "D TCan't abcdefg abcdefg://h/x\r\n"},
      {"<a href='gopher://h/f.zip#x'>MB?</a>", "gopher://h/f.zip#xCan't gopher\r\n",
       "D T Can't gopher gopher://h/f.zip#x\r\n"},
      {"<a HREF = \" gopher://h/a&amp;b \">MB?</a>", "gopher://h/a&amp;bCan't gopher\r\n",
       "D T Can't gopher gopher://h/a&amp;b\r\n"},
      {"<a\thref=\"gopher://h/x\">MB?</a>", "gopher://h/xCan't gopher\r\n",
       "D T Can't gopher gopher://h/x\r\n"},
      {"<td><a href=\"notes.html\">N</a></td><td><a href=\"gopher://h/f\">f</a> MB?</td>",
       "gopher://h/fCan't gopher\r\n", "D T Can't gopher gopher://h/f\r\n"},
      {"<a href=\"go.php?u=http://h/f\">MB?</a>", "go.php?u=http://h/fCan't go.php?u=http\r\n",
       "D Tgo.php?u=http go.php?u=http://h/f\r\n"},
      {"<a href=\"sftp://h/f\">MB?</a> <a href=\"gopher://h/y\">", "sftp://h/fCan't sftp\r\n",
       "D T   Can't sftp sftp://h/f\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(process(c.line), c.line);
    // A link whose scheme no probe knows still makes a link line: it was reported, though not
    // measured.
    EXPECT_TRUE(count_.link_line) << c.line;
    // A placeholder in another letter case does not show as one.
    EXPECT_EQ(count_.kept, c.line.find("MB?") != std::string::npos ? 1 : 0) << c.line;
    EXPECT_EQ(console_, c.console) << c.line;
    EXPECT_EQ(masked_log(), c.log) << c.line;
  }
}

TEST_F(ProcessLine, MeasuredLinksAskForTheirRequestFormAndReportTheRecord) {
  // These may turn up in the rewritten line alone; the expected console and log texts hold the
  // bare "121 KB".
  run_.size_prefix = "<b>";
  run_.size_suffix = "</b>";
  Measurement sized;
  sized.outcome = Outcome::sized;
  // 123456 / 1024 is about 120.6, which is shown as 121 KB; the 1000 further down stays in bytes.
  sized.size = 123456;
  // This source is what puts the stars into the log's "(*121 KB*)"; a size without it is logged as
  // "(121 KB)".
  sized.source = SizeSource::download_after_ok;
  sized.fetcher_console = " 1. redirection, new start with: http://h/y\r\n";
  sized.redirections = {" http://h/y"};
  Measurement ftp_sized;
  ftp_sized.kind = ProbeKind::ftp;
  ftp_sized.outcome = Outcome::sized;
  ftp_sized.size = 1000;
  // The two cases that use this record depend on their order: the first one expects the notice
  // about pagefetch, the second expects it to be absent.
  Measurement missing;
  missing.fetcher_missing = true;
  Measurement problem;
  problem.kind = ProbeKind::ftp;
  problem.outcome = Outcome::ftp_problem;
  problem.transcript_file = "SIZETAGS.TMP";
  problem.files = platform::current_folder();
  // Has to exist before the ftp problem case runs, because the report copies this session log into
  // the log file.
  testing_support::write_file("SIZETAGS.TMP", "530 no\r\n");
  struct Case {
    std::string line;
    Measurement answer;
    ProbeKind kind;
    std::string request, output, console, log;
  } cases[] = {
      {"<a href=\"http://h/a&amp;b#top\">MB?</a>", sized, ProbeKind::http, "http://h/a&b",
       "<a href=\"http://h/a&amp;b#top\"><b>121 KB</b></a>",
       "http://h/a&amp;b#top 1. redirection, new start with: http://h/y\r\n 123456 121 KB\r\n",
       "D T       123456 http://h/a&amp;b#top (*121 KB*)\r\n"
       "                    Redirection! http://h/y\r\n"},
      // The placeholder only in another letter case: the http number, no more.
      {"<a href=\"HTTP://h/a\">mb?</a>", sized, ProbeKind::http, "HTTP://h/a",
       "<a href=\"HTTP://h/a\">mb?</a>",
       "HTTP://h/a 1. redirection, new start with: http://h/y\r\n 123456 ", ""},
      {"<a href=\"ftp://h/f\">mb?</a>", ftp_sized, ProbeKind::ftp, "ftp://h/f",
       "<a href=\"ftp://h/f\">mb?</a>", "ftp://h/f", ""},
      {"<a href=\"FTP://h/f\">MB?</a>", ftp_sized, ProbeKind::ftp, "FTP://h/f",
       "<a href=\"FTP://h/f\"><b>1.000 Bytes</b></a>", "FTP://h/f 1000 1.000 Bytes\r\n",
       "D T         1000 FTP://h/f (1.000 Bytes)\r\n"},
      {"<a href=\"https://h/x\">MB?</a>", missing, ProbeKind::http, "https://h/x",
       "<a href=\"https://h/x\">MB?</a>",
       "https://h/x pagefetch nicht gefunden: http- und https-Links werden nicht gemessen.\r\n"
       " not existent\r\n",
       "D T not existent https://h/x\r\n"},
      // Said once per run.
      {"<a href=\"https://h/y\">MB?</a>", missing, ProbeKind::http, "https://h/y",
       "<a href=\"https://h/y\">MB?</a>", "https://h/y not existent\r\n",
       "D T not existent https://h/y\r\n"},
      {"<a href=\"ftp://h/g\">MB?</a>", problem, ProbeKind::ftp, "ftp://h/g",
       "<a href=\"ftp://h/g\">MB?</a>", "ftp://h/gFTP problem \r\n",
       "D T  FTP problem ftp://h/g\r\nFTP Problem session log:\r\n530 no\r\n"},
  };
  for (const Case& c : cases) {
    measurer_.answer = c.answer;
    // Without this the check for exactly one question would fail from the second case on.
    measurer_.asked.clear();
    EXPECT_EQ(process(c.line), c.output);
    // A size counts only where it went into the line, a placeholder left
    // only where it shows.
    EXPECT_EQ(count_.sized, c.output == c.line ? 0 : 1) << c.line;
    // The output equals the input for two different reasons: no size came, or the placeholder is
    // in another letter case. Only the first leaves a visible "MB?", so the line itself is
    // searched for it.
    EXPECT_EQ(count_.kept, c.output == c.line && c.line.find("MB?") != std::string::npos ? 1 : 0)
        << c.line;
    EXPECT_EQ(console_, c.console) << c.line;
    EXPECT_EQ(masked_log(), c.log) << c.line;
    // ASSERT and not EXPECT, since the checks below read asked[0], which must exist.
    ASSERT_EQ(measurer_.asked.size(), 1u) << c.line;
    EXPECT_EQ(measurer_.asked[0].line_number, line_number_);
    EXPECT_EQ(measurer_.asked[0].kind, c.kind) << c.line;
    EXPECT_EQ(measurer_.asked[0].request_target, c.request) << c.line;
  }
}

// Each download of a line is measured and reported in the line's order, and
// each placeholder gets its own link's size.
TEST_F(ProcessLine, TwoDownloadsOnALineEachGetTheirSize) {
  run_.size_prefix = "<b>";
  run_.size_suffix = "</b>";
  Measurement pdf;
  pdf.outcome = Outcome::sized;
  pdf.size = 123456;
  // Not found, so the second "MB?" stays in the line while the first one is replaced. This shows
  // that a kept placeholder does not disturb the copying around it.
  Measurement zip;
  zip.outcome = Outcome::not_found;
  // Answers by target, so a mix-up of the two links would put the size at the wrong placeholder.
  measurer_.answers = {{"http://h/s.pdf", pdf}, {"http://h/l.zip", zip}};
  std::string line =
      "<a href=\"http://h/s.pdf\">PDF</a> (MB?) mb? | <a href=\"http://h/l.zip\">ZIP</a> (MB?)";
  // The "mb?" between the two links is plain text here and must come through untouched.
  EXPECT_EQ(process(line),
            "<a href=\"http://h/s.pdf\">PDF</a> (<b>121 KB</b>) mb? | "
            "<a href=\"http://h/l.zip\">ZIP</a> (MB?)");
  EXPECT_EQ(console_, "http://h/s.pdf 123456 121 KB\r\nhttp://h/l.zip not found\r\n");
  EXPECT_EQ(masked_log(),
            "D T       123456 http://h/s.pdf (121 KB)\r\nD T    not found http://h/l.zip\r\n");
  ASSERT_EQ(measurer_.asked.size(), 2u);
  // Both links belong to the same page line, so the probe gets the same line number twice.
  EXPECT_EQ(measurer_.asked[1].line_number, measurer_.asked[0].line_number);
  EXPECT_EQ(count_.sized, 1);
  EXPECT_EQ(count_.kept, 1);
  // One link for two placeholders is measured once.
  measurer_.asked.clear();
  // Uses the answers set above. There is one question but two replacements, because the size text
  // is kept per link and put in for each placeholder that takes it.
  EXPECT_EQ(process("<a href=\"http://h/s.pdf\">PDF</a> MB? / MB?"),
            "<a href=\"http://h/s.pdf\">PDF</a> <b>121 KB</b> / <b>121 KB</b>");
  EXPECT_EQ(measurer_.asked.size(), 1u);
  EXPECT_EQ(count_.sized, 2);
}

}  // namespace
}  // namespace annotator
