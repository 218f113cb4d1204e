// link_line_test -- link targets found, lines processed and placeholders rewritten.
#include "annotator/link_line.h"

#include <gtest/gtest.h>

#include "annotator/run_values.h"
#include "common/file_table.h"
#include "testing/mask_stamps.h"
#include "testing/scoped_temp_dir.h"

namespace annotator {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;

TEST(ExtractLinkTarget, QuotedAndUnquotedEnds) {
  struct Case {
    std::string after_href;
    bool found;
    std::string target;
  } cases[] = {
      {"\"http://h/a b>c.zip\">x", true, "http://h/a b>c.zip"},
      {"\"http://h/no-close>x", false, ""},
      {"http://h/a.zip>x y", true, "http://h/a.zip"},
      {"http://h/a.zip x>y", true, "http://h/a.zip"},
      {"http://h/a.zip>", true, "http://h/a.zip"},
      {"http://h/a.zip", false, ""},
      {"'http://h/a.zip'>x", true, "'http://h/a.zip'"},
      {"\"\"", true, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string target = "unchanged";
    std::string line = "<a href=" + c.after_href;
    EXPECT_EQ(extract_link_target(line, 9, "\"", &target), c.found) << c.after_href;
    if (c.found) {
      EXPECT_EQ(target, c.target) << c.after_href;
    }
  }
}

class ProcessLine : public ::testing::Test {
 protected:
  void SetUp() override {
    run_.placeholder = "MB?";
    ASSERT_TRUE(common::open_file("SIZETAGS.LOG", common::OpenMode::output, kLogFile));
  }
  void TearDown() override { common::close_all_files(); }

  // Runs one line; gives back the output line, and fills console and log.
  std::string process(const std::string& line) {
    ::testing::internal::CaptureStdout();
    std::string output = process_line(line, run_);
    common::flush_all_files();
    console_ = ::testing::internal::GetCapturedStdout();
    std::string log = read_file("SIZETAGS.LOG");
    log_ = log.substr(logged_);
    logged_ = log.size();
    return output;
  }

  // Log lines with their date and time masked.
  std::string masked_log() const { return testing_support::mask_stamps(log_); }

  ScopedTempDir dir_;
  RunValues run_;
  std::string console_, log_;
  size_t logged_ = 0;
};

TEST_F(ProcessLine, LinesThatAreNotLinkLinesStaySilent) {
  const char* lines[] = {
      "<a href=\"gopher://h/x\">no placeholder</a>",
      "MB? but no link",
      "<a HREF =\"gopher://h/x\">MB?</a>",
      "<a\thref=\"gopher://h/x\">MB?</a>",
      "href=\"gopher://h/x\" MB?",
      "<a href=\"gopher://h/x>MB?</a>",
      "MB? <a href=gopher://h/x",
      "<a href=\"relative/file.zip\">MB?</a>",
      "<a href=\"mailto:me@host\">MB?</a>",
  };
  for (const char* line : lines) {
    EXPECT_EQ(process(line), line);
    EXPECT_EQ(console_, "") << line;
    EXPECT_EQ(log_, "") << line;
  }
}

TEST_F(ProcessLine, UnsupportedSchemesAreReportedInA13CharacterField) {
  struct Case {
    std::string line, console, log;
  } cases[] = {
      {"<a HREF=\"gopher://h/x\">mb?</a>", "gopher://h/xCan't gopher\r\n",
       "D T Can't gopher gopher://h/x\r\n"},
      {"<a href=abcdefg://h/x>MB?</a>", "abcdefg://h/xCan't abcdefg\r\n",
       "D TCan't abcdefg abcdefg://h/x\r\n"},
      {"<a href='http://h/f.zip'>MB?</a>", "'http://h/f.zip'Can't 'http\r\n",
       "D T  Can't 'http 'http://h/f.zip'\r\n"},
      {"<a href=\"go.php?u=http://h/f\">MB?</a>", "go.php?u=http://h/fCan't go.php?u=http\r\n",
       "D Tgo.php?u=http go.php?u=http://h/f\r\n"},
      {"<a href=\"sftp://h/f\">MB?</a> <a href=\"gopher://h/y\">", "sftp://h/fCan't sftp\r\n",
       "D T   Can't sftp sftp://h/f\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(process(c.line), c.line);
    EXPECT_EQ(console_, c.console) << c.line;
    EXPECT_EQ(masked_log(), c.log) << c.line;
  }
}

TEST(Rewrite, FirstExactOccurrenceWithPrefixAndSuffix) {
  RunValues run;
  run.placeholder = "MB?";
  std::string line = "<a href=\"x\">mb? MB? MB?</a>";
  int64_t position = placeholder_position(line, run.placeholder);
  EXPECT_EQ(position, 17);
  EXPECT_EQ(rewrite(line, position, run, "121 KB"), "<a href=\"x\">mb? 121 KB MB?</a>");
  run.size_prefix = "<b>(";
  run.size_suffix = ")</b>";
  EXPECT_EQ(rewrite(line, position, run, "121 KB"), "<a href=\"x\">mb? <b>(121 KB)</b> MB?</a>");
  EXPECT_EQ(placeholder_position("<a>mb?</a>", run.placeholder), 0);
}

}  // namespace
}  // namespace annotator
