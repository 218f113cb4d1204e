// fresh_file_test -- fresh files: never an existing file, whole or absent.
#include "platform/fresh_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

void write_all(int fd, const std::string& bytes) {
  // A short write fails here too. A fatal assertion leaves only this helper, so the calling test
  // goes on.
  ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

TEST(FreshFile, NameAppearsOnlyWhenPublished) {
  ScopedTempDir dir;
  write_file("out", "earlier");
  FreshFile file;
  std::string error;
  ASSERT_TRUE(create_fresh_file("out", &file, &error)) << error;
  write_all(file.fd, "new");
  // The bytes are already written, but to the temporary; the name still shows the earlier file.
  EXPECT_EQ(read_file("out"), "earlier");
  // Searching backwards from position 0 can match only there, which makes this a test for a
  // prefix.
  EXPECT_EQ(file.temporary.rfind(".out.", 0), 0u) << file.temporary;
  ASSERT_TRUE(publish_fresh_file(&file, &error)) << error;
  EXPECT_EQ(read_file("out"), "new");
  // The full list of entries also shows that the temporary is gone.
  EXPECT_EQ(testing_support::folder_entries(), std::vector<std::string>{"out"});
}

TEST(FreshFile, TwoFilesForOneNameGetDifferentTemporaries) {
  ScopedTempDir dir;
  FreshFile first, second;
  std::string error;
  ASSERT_TRUE(create_fresh_file("out", &first, &error)) << error;
  // Both are open at once, so the second must find a name of its own beside the first.
  ASSERT_TRUE(create_fresh_file("out", &second, &error)) << error;
  EXPECT_NE(first.temporary, second.temporary);
  // A plain FreshFile has no destructor to clean up, unlike ScopedFreshFile.
  discard_fresh_file(&first);
  discard_fresh_file(&second);
  EXPECT_TRUE(testing_support::folder_entries().empty());
}

TEST(FreshFile, ReplacesLinkAndLeavesItsTargetAlone) {
  ScopedTempDir dir;
  write_file("page", "the page");
  ASSERT_EQ(symlink("page", "out"), 0);
  ScopedFreshFile file;
  std::string error;
  ASSERT_TRUE(file.create("out", &error)) << error;
  write_all(file.fd(), "result");
  ASSERT_TRUE(file.publish(&error)) << error;
  EXPECT_EQ(read_file("page"), "the page");
  struct stat info;
  // lstat looks at the name itself. With stat a link left in place would pass, since its target is
  // a regular file too.
  ASSERT_EQ(lstat("out", &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(read_file("out"), "result");
}

TEST(FreshFile, OtherSpellingsGoWhenPublished) {
  ScopedTempDir dir;
  // These are two separate files only where the file system tells letter case apart.
  write_file("OUT", "stale and longer");
  write_file("Out", "stale");
  ScopedFreshFile file;
  std::string error;
  ASSERT_TRUE(file.create("out", &error)) << error;
  write_all(file.fd(), "x");
  ASSERT_TRUE(file.publish(&error)) << error;
  EXPECT_EQ(testing_support::folder_entries(), std::vector<std::string>{"out"});
  EXPECT_EQ(read_file("out"), "x");
}

TEST(FreshFile, UnpublishedOrFailedLeavesNameAndNoTemporary) {
  ScopedTempDir dir;
  write_file("out", "earlier");
  std::string error;
  {
    // The inner scope ends without a publish, so the destructor has to remove the temporary before
    // the entries are checked.
    ScopedFreshFile file;
    ASSERT_TRUE(file.create("out", &error)) << error;
    write_all(file.fd(), "half");
  }
  EXPECT_EQ(testing_support::folder_entries(), std::vector<std::string>{"out"});
  std::filesystem::create_directory("folder");
  ScopedFreshFile onto_folder;
  ASSERT_TRUE(onto_folder.create("folder", &error)) << error;
  // A file cannot be renamed over a folder. The failure removes the temporary at once, while
  // `onto_folder` still lives, so the list below holds just the two old entries.
  EXPECT_FALSE(onto_folder.publish(&error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(testing_support::folder_entries(), (std::vector<std::string>{"folder", "out"}));
  EXPECT_EQ(read_file("out"), "earlier");
}

TEST(FreshFile, LongestNameStillGetsATemporary) {
  ScopedTempDir dir;
  // As long as a name may be: uncut, the temporary would need 1 + 255 + 10 + 12 = 278 bytes and
  // could not be created.
  std::string name(255, 'n');
  ScopedFreshFile file;
  std::string error;
  ASSERT_TRUE(file.create(name, &error)) << error;
  ASSERT_TRUE(file.publish(&error)) << error;
  EXPECT_EQ(testing_support::folder_entries(), std::vector<std::string>{name});
}

TEST(FreshFile, ModeFollowsTheUmask) {
  ScopedTempDir dir;
  mode_t previous = umask(027);
  ScopedFreshFile file;
  std::string error;
  bool created = file.create("out", &error);
  // The umask belongs to the whole process, so it is put back before an assertion can leave the
  // test.
  umask(previous);
  ASSERT_TRUE(created) << error;
  ASSERT_TRUE(file.publish(&error)) << error;
  struct stat info;
  ASSERT_EQ(stat("out", &info), 0);
  // 0644 without the bits of 027 is 0640; the rename keeps the mode given at creation.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(FreshFile, MissingFolderFailsCleanly) {
  ScopedTempDir dir;
  FreshFile file;
  std::string error;
  EXPECT_FALSE(create_fresh_file("missing-folder/out", &file, &error));
  EXPECT_NE(error.find("missing-folder/out"), std::string::npos) << error;
  // Both fields are set only once the open has succeeded, so a failed creation leaves nothing to
  // discard.
  EXPECT_EQ(file.fd, -1);
  EXPECT_TRUE(file.temporary.empty());
}

}  // namespace
}  // namespace platform
