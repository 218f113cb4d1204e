// file_names_test -- names resolved without regard to letter case, folders included.
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::ScopedTempDir;
using testing_support::write_file;

TEST(ResolveName, ExactThenCaseInsensitiveThenAsGiven) {
  ScopedTempDir dir;
  write_file("My Page.HTM", "x");
  write_file("exact.txt", "x");
  write_file("EXACT.TXT", "x");
  EXPECT_EQ(resolve_name("my page.htm"), "My Page.HTM");
  EXPECT_EQ(resolve_name("EXACT.TXT"), "EXACT.TXT");
  EXPECT_EQ(resolve_name("exact.txt"), "exact.txt");
  EXPECT_EQ(resolve_name("new.bytes"), "new.bytes");
  EXPECT_EQ(resolve_name("my page.htmx"), "my page.htmx");
  EXPECT_EQ(resolve_name(""), "");
}

TEST(ResolveName, FolderPartsMatchWithoutRegardToCase) {
  ScopedTempDir dir;
  ASSERT_TRUE(std::filesystem::create_directories("sub/Deep"));
  write_file("sub/Deep/Page.htm", "x");
  EXPECT_EQ(resolve_name("SUB/deep/PAGE.HTM"), "sub/Deep/Page.htm");
  EXPECT_EQ(resolve_name("SUB/X.out"), "sub/X.out");  // a new file in the folder found
  EXPECT_EQ(resolve_name("./SUB/deep/"), "./sub/Deep/");
  EXPECT_EQ(resolve_name("nope/SUB/x"), "nope/SUB/x");
  EXPECT_EQ(resolve_name("/"), "/");
}

}  // namespace
}  // namespace platform
