// ftp_split_test -- ftp links split into host, path and file, and the FTP script lines.
#include "annotator/ftp_split.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

TEST(SplitFtpLink, HostPathAndFileName) {
  struct Case {
    std::string target, host, path, file_name;
  } cases[] = {
      {"ftp://host.example/dir/file.zip", "host.example", "/dir/file.zip", "file.zip"},
      {"ftp://host.example", "host.example", "", "host.example"},
      {"ftp://host.example/pub/", "host.example", "/pub/", ""},
      {"FTP://Host.Example/Pub/A.ZIP", "Host.Example", "/Pub/A.ZIP", "A.ZIP"},
      {"ftp://host.example/a b/c.zip", "host.example", "/a b/c.zip", "c.zip"},
      {"ftp://user:pw@host.example:2121/f%20g.zip", "user:pw@host.example:2121", "/f%20g.zip",
       "f%20g.zip"},
      {"ftp:///x.zip", "", "/x.zip", "x.zip"},
      {"ftp://h/a://b/c", "h", "/a://b/c", "c"},
  };
  for (const Case& c : cases) {
    FtpLink link = split_ftp_link(c.target);
    EXPECT_EQ(link.host, c.host) << c.target;
    EXPECT_EQ(link.path, c.path) << c.target;
    EXPECT_EQ(link.file_name, c.file_name) << c.target;
  }
}

TEST(HostIsAcceptable, OnlyLettersDigitsDotsHyphensAndUnderscores) {
  EXPECT_TRUE(host_is_acceptable("Ftp-1.host_a.EXAMPLE"));
  EXPECT_TRUE(host_is_acceptable("127.0.0.2"));
  for (const char* host : {"host.example:2121", "user@host.example", "host example",
                           "host\texample", "h\xe4st", "host;x", "[::1]"}) {
    EXPECT_FALSE(host_is_acceptable(host)) << host;
  }
}

TEST(ScriptLines, LogInListThePathInQuotesAndQuit) {
  FtpLink link = split_ftp_link("ftp://host.example/a b/c.zip");
  EXPECT_EQ(script_lines(link, "me@example"),
            (std::vector<std::string>{"anonymous", "me@example", "dir \"/a b/c.zip\"", "quit"}));
  EXPECT_EQ(script_lines(split_ftp_link("ftp://host.example"), "p")[2], "dir \"\"");
}

}  // namespace
}  // namespace annotator
