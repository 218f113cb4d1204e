// url_cleaning_test -- addresses as browsers clean them before they ask.
#include "common/url_cleaning.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

TEST(CleanedUrl, AsBrowsersReadWebAndFtpAddresses) {
  struct Case {
    std::string url, cleaned;
  } cases[] = {
      // a backslash is a slash, in the path and where the host ends
      {"http://h/pub\\a.zip", "http://h/pub/a.zip"},
      {"http://h\\pub\\a.zip", "http://h/pub/a.zip"},
      {"ftp://h/pub\\a.zip", "ftp://h/pub/a.zip"},
      // dot segments go, escaped ones too; above the root is the root
      {"http://h/x/../tool.zip", "http://h/tool.zip"},
      {"http://h/../tool.zip", "http://h/tool.zip"},
      {"https://h/a/./b/%2e%2E/c.zip", "https://h/a/c.zip"},
      {"http://h/a/.%2e", "http://h/"},
      {"HTTP://h/x\\..\\y.zip", "HTTP://h/y.zip"},
      // the host ends at "?" and "#"; a query right after it gets the path "/"
      {"http://h?datei=7", "http://h/?datei=7"},
      {"http://h:8080?datei=7#teil", "http://h:8080/?datei=7"},
      {"http://h#top", "http://h"},
      // the query stays as it is
      {"http://h/get.php?f=../a\\b", "http://h/get.php?f=../a\\b"},
      // user and port stay with the host
      {"http://autor:geheim@h/privat/../f.zip", "http://autor:geheim@h/f.zip"},
      // names that are no dot segment stay
      {"http://h/a../.b/...", "http://h/a../.b/..."},
      {"http://h//a/../b", "http://h//b"},
      // other schemes and plain texts are not touched
      {"mailto:a\\b", "mailto:a\\b"},
      {"news://h/x/../y", "news://h/x/../y"},
      {"http://h", "http://h"},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(cleaned_url(c.url, &storage), c.cleaned) << c.url;
  }
}

TEST(CleanedUrl, AViewOfItsOwnStorageIsCleanedSafely) {
  std::string storage = "http://h/a/../b\\c";
  EXPECT_EQ(cleaned_url(storage, &storage), "http://h/b/c");
  std::string clean = "http://h/b";
  std::string unused;
  EXPECT_EQ(cleaned_url(clean, &unused).data(), clean.data());
}

TEST(UserInfoEnd, TheLastAtSignOfTheHostPart) {
  EXPECT_EQ(user_info_end("h:80"), 0u);
  EXPECT_EQ(user_info_end("autor:geheim@h"), 13u);
  EXPECT_EQ(user_info_end("a@b:c@h"), 6u);
}

}  // namespace
}  // namespace common
