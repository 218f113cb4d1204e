// fetch_argument_test -- link targets made into one safe pagefetch argument.
#include "annotator/fetch_argument.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

// Checks a table of link targets against the whole argument expected, prefix included. Control
// bytes, blanks and 0x7F must come out as escapes, while percent signs, escapes already there and
// high bytes pass unchanged.
TEST(FetchArgument, BytesThatWouldSplitOrCutTheArgumentAreEscaped) {
  struct Case {
    std::string link_target;
    std::string argument;
  };
  // The NUL case gives its length, 12, because a string built from the bare literal would end
  // before the NUL.
  const Case cases[] = {
      {"http://h/a.zip", "===http://h/a.zip"},
      {"http://h/My notes.txt", "===http://h/My%20notes.txt"},
      {"http://h/x page.htm", "===http://h/x%20page.htm"},
      {"http://h/x ../escape.txt", "===http://h/x%20../escape.txt"},
      {std::string("http://h/a\0b", 12), "===http://h/a%00b"},
      {"http://h/a\tb\r\nc\x1f\x7f", "===http://h/a%09b%0D%0Ac%1F%7F"},
      {"http://h/already%20escaped%zz 100%", "===http://h/already%20escaped%zz%20100%"},
      {"http://h/\xe4\xfc", "===http://h/\xe4\xfc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fetch_argument(c.link_target), c.argument);
  }
}

// A link's user and password go to pagefetch's environment, not its
// argument: another user of the machine reads the process list.
TEST(TakeUserInfo, UserAndPasswordLeaveTheArgument) {
  struct Case {
    std::string argument, left, entry;
  } cases[] = {
      {"===http://autor:geheim@h/f.zip", "===http://h/f.zip", "PAGEFETCH_USER_INFO=autor:geheim"},
      {"===HTTPS://a@b:c%40d@h:81/f", "===HTTPS://h:81/f", "PAGEFETCH_USER_INFO=a@b:c%40d"},
      {"===http://autor@h", "===http://h", "PAGEFETCH_USER_INFO=autor"},
      // An "@" after the host is no user part.
      {"===http://h/x@y", "===http://h/x@y", ""},
      {"===http://h?to=a@b", "===http://h?to=a@b", ""},
      {"===http://h\\a@b", "===http://h\\a@b", ""},
      {"===ftp://joe:pw@h/f", "===ftp://joe:pw@h/f", ""},
  };
  for (const Case& c : cases) {
    std::string argument = c.argument;
    EXPECT_EQ(take_user_info(&argument), c.entry) << c.argument;
    EXPECT_EQ(argument, c.left) << c.argument;
  }
}

}  // namespace
}  // namespace annotator
