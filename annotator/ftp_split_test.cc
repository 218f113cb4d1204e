// ftp_split_test -- ftp links split into host, path and file, and the FTP script lines.
#include "annotator/ftp_split.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

// Checks how an ftp link is split, how a symbolic link's target is resolved against it, which host
// texts are accepted, and which script lines result. Several tests walk a table and stream the
// input text into each check, so a failure names its row. split_ftp_link supplies the FtpLink that
// followed_link and script_lines take, so a change in the splitting can also break their tests.
// The tests share no state and need no order.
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
  // The last row shows that the host starts after the first "://": cutting at the last one would
  // give "b" instead of "h". Without a path, the last "/" of the whole target is the second one of
  // "://", so file_name becomes "host.example" while path stays empty.
  for (const Case& c : cases) {
    FtpLink link = split_ftp_link(c.target);
    EXPECT_EQ(link.host, c.host) << c.target;
    EXPECT_EQ(link.path, c.path) << c.target;
    EXPECT_EQ(link.file_name, c.file_name) << c.target;
  }
}

// The anonymous users log in as written; any other user part stays on the
// host, which is then refused. A typecode is no part of the name.
TEST(SplitFtpLink, AnonymousUsersAndTypecodes) {
  struct Case {
    std::string target, host, path, file_name, user, password;
  } cases[] = {
      {"ftp://anonymous@h/f.zip", "h", "/f.zip", "f.zip", "anonymous", ""},
      {"ftp://ftp:me%40x.example@h/f.zip", "h", "/f.zip", "f.zip", "ftp", "me@x.example"},
      {"ftp://Anonymous:@h:2121/f.zip", "h:2121", "/f.zip", "f.zip", "Anonymous", ""},
      {"ftp://joe:pw@h/f.zip", "joe:pw@h", "/f.zip", "f.zip", "", ""},
      {"ftp://anonymousx@h/f.zip", "anonymousx@h", "/f.zip", "f.zip", "", ""},
      {"ftp://ftp:a%0D%0APASS@h/f.zip", "ftp:a%0D%0APASS@h", "/f.zip", "f.zip", "", ""},
      {"ftp://h/f.zip;type=i", "h", "/f.zip", "f.zip", "", ""},
      {"ftp://h/pub/readme;TYPE=A", "h", "/pub/readme", "readme", "", ""},
      {"ftp://h/pub;type=d", "h", "/pub/", "", "", ""},
      {"ftp://h/pub/;type=d", "h", "/pub/", "", "", ""},
      {"ftp://h/f.zip;type=x", "h", "/f.zip;type=x", "f.zip;type=x", "", ""},
      {"ftp://h/f.zip;type=i/g", "h", "/f.zip;type=i/g", "g", "", ""},
  };
  for (const Case& c : cases) {
    FtpLink link = split_ftp_link(c.target);
    EXPECT_EQ(link.host, c.host) << c.target;
    EXPECT_EQ(link.path, c.path) << c.target;
    EXPECT_EQ(link.file_name, c.file_name) << c.target;
    EXPECT_EQ(link.user, c.user) << c.target;
    EXPECT_EQ(link.password, c.password) << c.target;
  }
  EXPECT_EQ(split_ftp_link("ftp://h/f.zip;type=i").listed_path, "/f.zip");
  // The link's own password "me" takes the place of the argument "p".
  EXPECT_EQ(script_lines(split_ftp_link("ftp://ftp:me@h/f.zip"), "p"),
            (std::vector<std::string>{"ftp", "me", "dir \"/f.zip\"", "quit"}));
  // Index 1 is the password line. The link names a user but no password, so the argument is used.
  EXPECT_EQ(script_lines(split_ftp_link("ftp://anonymous@h/f.zip"), "p")[1], "p");
}

TEST(HostIsAcceptable, OnlyLettersDigitsDotsHyphensAndUnderscores) {
  EXPECT_TRUE(host_is_acceptable("Ftp-1.host_a.EXAMPLE"));
  EXPECT_TRUE(host_is_acceptable("127.0.0.2"));
  // The byte \xe4 is negative where char is signed, so that row also guards the range checks
  // against signed comparison.
  for (const char* host : {"host.example:2121", "user@host.example", "host example",
                           "host\texample", "h\xe4st", "host;x", "[::1]"}) {
    EXPECT_FALSE(host_is_acceptable(host)) << host;
  }
}

TEST(SplitFtpLink, ListedNamesAreDecoded) {
  FtpLink link = split_ftp_link("ftp://h/a%20b/c%25d.zip");
  EXPECT_EQ(link.path, "/a%20b/c%25d.zip");
  EXPECT_EQ(link.listed_path, "/a b/c%d.zip");
  EXPECT_EQ(link.listed_name, "c%d.zip");
}

TEST(FollowedLink, TargetsFromTheLinksFolder) {
  struct Case {
    const char *link, *target, *path, *listed_path, *listed_name;
  } cases[] = {
      {"ftp://h/pub/latest.zip", "f-2.zip", "/pub/f-2.zip", "/pub/f-2.zip", "f-2.zip"},
      {"ftp://h/pub/a/l.zip", "../b/./g.zip", "/pub/b/g.zip", "/pub/b/g.zip", "g.zip"},
      {"ftp://h/pub/l.zip", "/other/g.zip", "/other/g.zip", "/other/g.zip", "g.zip"},
      {"ftp://h/l.zip", "../../../x", "/x", "/x", "x"},
      {"ftp://h/my%20dir/l.zip", "100% a.zip", "/my dir/100%25 a.zip", "/my dir/100% a.zip",
       "100% a.zip"},
  };
  // Surplus ".." segments stop at the root: "../../../x" from "/l.zip" gives "/x". The folder is
  // taken in decoded form ("my%20dir" becomes "my dir"), and a "%" from the server's name is
  // written as "%25" in path, so that decoding path gives listed_path again.
  for (const Case& c : cases) {
    FtpLink followed = followed_link(split_ftp_link(c.link), c.target);
    EXPECT_EQ(followed.host, "h");
    EXPECT_EQ(followed.path, c.path) << c.link;
    EXPECT_EQ(followed.listed_path, c.listed_path) << c.link;
    EXPECT_EQ(followed.listed_name, c.listed_name) << c.link;
  }
}

TEST(FtpServer, NamesAddressesAndBracketedIpv6LiteralsWithPorts) {
  // The umlaut rows cut the literal after \xBC because a hex escape takes all hex digits that
  // follow and would swallow the "c" of "cher".
  struct Case {
    const char* host_text;
    bool accepted;
    const char* host;
    uint16_t port;
  } cases[] = {
      {"ftp.example", true, "ftp.example", 21},
      {"[::1]", true, "::1", 21},
      {"[fd00::5]:2121", true, "fd00::5", 2121},
      {"[::ffff:127.0.0.1]:65535", true, "::ffff:127.0.0.1", 65535},
      {"ftp.example:2121", true, "ftp.example", 2121},
      {"192.0.2.7:2121", true, "192.0.2.7", 2121},
      {"ftp.example:21", true, "ftp.example", 21},
      {"b\xC3\xBC"
       "cher.example:2121",
       true, "xn--bcher-kva.example", 2121},
      {"ftp.example:", false, "", 0},
      {"ftp.example:0", false, "", 0},
      {"ftp.example:65536", false, "", 0},
      {"ftp.example:21x", false, "", 0},
      {":2121", false, "", 0},
      {"user@ftp.example:2121", false, "", 0},
      {"user:secret@ftp.example", false, "", 0},
      {"ftp.example:21:21", false, "", 0},
      {"[::1]:0", false, "", 0},
      {"[::1]:65536", false, "", 0},
      {"[::1]:", false, "", 0},
      {"[::1]x", false, "", 0},
      {"[]", false, "", 0},
      {"[::1", false, "", 0},
      {"[fe80::1%25eth0]", false, "", 0},
      {"[h.example]", false, "", 0},
      {"user@[::1]", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string host;
    uint16_t port = 0;
    EXPECT_EQ(ftp_server(c.host_text, &host, &port), c.accepted) << c.host_text;
    // What a refused text leaves in host and port is not checked; the "" and 0 in those rows only
    // fill the fields.
    if (!c.accepted) continue;
    EXPECT_EQ(host, c.host) << c.host_text;
    EXPECT_EQ(port, c.port) << c.host_text;
  }
}

TEST(ScriptLines, LogInListThePathInQuotesAndQuit) {
  FtpLink link = split_ftp_link("ftp://host.example/a b/c.zip");
  EXPECT_EQ(script_lines(link, "me@example"),
            (std::vector<std::string>{"anonymous", "me@example", "dir \"/a b/c.zip\"", "quit"}));
  // Index 2 is the listing command. A link without a path still gets one, with nothing between the
  // quotes and no "/" added.
  EXPECT_EQ(script_lines(split_ftp_link("ftp://host.example"), "p")[2], "dir \"\"");
}

}  // namespace
}  // namespace annotator
