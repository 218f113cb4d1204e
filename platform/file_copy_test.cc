// file_copy_test -- copies, removals and line-end conversion.
#include "platform/file_copy.h"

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

// Runs the copies, the line-end conversion and the removals on real files in a scratch folder, and
// checks the bytes and names left behind. Failures matter as much as successes: a failed copy must
// keep the old destination, while a failed conversion must leave none. Inputs include NUL bytes,
// links, a FIFO and sizes around the conversion's 256 KiB chunk.
TEST(CopyFiles, ConcatenatesAndReplaces) {
  ScopedTempDir dir;
  write_file("empty", "");
  // The explicit length 5 keeps the bytes after the NUL, which would otherwise end the literal at
  // "a".
  write_file("page", std::string("a\0b\r\n", 5));
  write_file("out", "older and longer content");
  std::string error;
  ASSERT_TRUE(copy_files({"empty", "page"}, "out", &error)) << error;
  EXPECT_EQ(read_file("out"), std::string("a\0b\r\n", 5));
}

TEST(CopyFiles, MissingSourceOrDirectoryLeavesDestinationAlone) {
  ScopedTempDir dir;
  write_file("out", "kept");
  std::filesystem::create_directory("folder");
  // "missing" fails in open itself; "folder" can be opened for reading but is refused because it
  // is no regular file. Both happen before any output is created.
  for (const char* source : {"missing", "folder"}) {
    std::string error;
    EXPECT_FALSE(copy_files({source}, "out", &error));
    EXPECT_NE(error.find(source), std::string::npos) << error;
    EXPECT_EQ(read_file("out"), "kept");
  }
  EXPECT_FALSE(std::filesystem::exists("out.partial"));
}

TEST(ConvertToCrlf, OnlyBareLineFeedsChange) {
  ScopedTempDir dir;
  // A chunk holds 262144 bytes, so 262143 x's and a CR fill the first one and the LF opens the
  // second. Only the remembered previous_was_cr then shows that this LF already has its CR. With
  // 262144 x's the LF also opens the second chunk, but nothing precedes it there and a CR is
  // added.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\nb\n", "a\r\nb\r\n"},
      {"a\r\nb", "a\r\nb"},
      {"a\rb\n", "a\rb\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"", ""},
      {"\r\r\n", "\r\r\n"},
      {std::string(300000, 'x') + "\n", std::string(300000, 'x') + "\r\n"},
      // A line end split across the 256 KiB steps of the conversion.
      {std::string(262143, 'x') + "\r\n", std::string(262143, 'x') + "\r\n"},
      {std::string(262143, 'x') + "\r" + "x\n", std::string(262143, 'x') + "\rx\r\n"},
      {std::string(262144, 'x') + "\n", std::string(262144, 'x') + "\r\n"},
      // Every byte a bare LF: the converted step is twice its input.
      {std::string(262150, '\n'),
       [] {
         std::string out;
         // The first 262144 LFs become 524288 bytes, exactly the size of the output buffer; the
         // last 6 become 12.
         for (int i = 0; i < 262150; ++i) out += "\r\n";
         return out;
       }()},
      {"a\r\nb\nc\r\n\n", "a\r\nb\r\nc\r\n\r\n"},
  };
  for (const Case& c : cases) {
    write_file("in", c.in);
    std::string error;
    ASSERT_TRUE(convert_to_crlf("in", "out", &error)) << error;
    EXPECT_EQ(read_file("out"), c.out);
  }
}

TEST(ConvertToCrlf, FailureRemovesOlderResult) {
  ScopedTempDir dir;
  write_file("out", "from an earlier run");
  std::string error;
  // The old destination is removed before the source is opened, so even a missing source leaves no
  // "out".
  EXPECT_FALSE(convert_to_crlf("missing", "out", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists("out"));
}

TEST(CopyFiles, FifoSourceIsRefusedAtOnce) {
  ScopedTempDir dir;
  // Nobody opens this FIFO for writing, so a blocking open would hang the test instead of failing
  // it.
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  write_file("out", "kept");
  std::string error;
  EXPECT_FALSE(copy_files({"fifo"}, "out", &error));
  EXPECT_FALSE(convert_to_crlf("fifo", "other", &error));
  EXPECT_FALSE(is_readable_file("fifo"));
  EXPECT_EQ(read_file("out"), "kept");
}

// Fixed temporary names once lost a bystander of that name, or wrote
// through a link planted there.
TEST(CopyFiles, LeavesBystandersAndLinkTargetsAlone) {
  ScopedTempDir dir;
  write_file("page", "page bytes");
  write_file("out.partial", "a bystander");
  write_file("elsewhere", "not to be written");
  ASSERT_EQ(symlink("elsewhere", "out"), 0);
  ASSERT_EQ(symlink("elsewhere", "converted"), 0);
  std::string error;
  ASSERT_TRUE(copy_files({"page"}, "out", &error)) << error;
  // unlink takes away the link and not its target, so the conversion then creates a new file under
  // the name.
  ASSERT_TRUE(convert_to_crlf("page", "converted", &error)) << error;
  EXPECT_EQ(read_file("out.partial"), "a bystander");
  EXPECT_EQ(read_file("elsewhere"), "not to be written");
  EXPECT_FALSE(std::filesystem::is_symlink("out"));
  EXPECT_FALSE(std::filesystem::is_symlink("converted"));
  EXPECT_EQ(read_file("out"), "page bytes");
}

TEST(RemoveEverySpelling, RemovesAllCaseVariantsButNoFolder) {
  ScopedTempDir dir;
  write_file("name.txt", "a");
  write_file("NAME.TXT", "b");
  write_file("other.txt", "c");
  // A folder matching the name is tried too, but unlink refuses it and unlinked counts a directory
  // as no file left, so the result stays true. The three spellings can exist side by side only
  // where the file system tells case apart.
  std::filesystem::create_directory("Name.Txt");
  EXPECT_TRUE(remove_every_spelling("name.txt"));
  EXPECT_FALSE(std::filesystem::exists("NAME.TXT"));
  EXPECT_FALSE(std::filesystem::exists("name.txt"));
  EXPECT_TRUE(std::filesystem::is_directory("Name.Txt"));
  EXPECT_TRUE(std::filesystem::exists("other.txt"));
}

}  // namespace
}  // namespace platform
