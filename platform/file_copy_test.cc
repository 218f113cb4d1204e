// file_copy_test -- in-process copies and the line-end converter.
#include "platform/file_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

TEST(CopyFiles, ConcatenatesAndReplaces) {
  ScopedTempDir dir;
  write_file("empty", "");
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
  };
  for (const Case& c : cases) {
    write_file("in", c.in);
    ASSERT_TRUE(convert_to_crlf("in", "out"));
    EXPECT_EQ(read_file("out"), c.out);
  }
}

TEST(ConvertToCrlf, FailureRemovesOlderResult) {
  ScopedTempDir dir;
  write_file("out", "from an earlier run");
  EXPECT_FALSE(convert_to_crlf("missing", "out"));
  EXPECT_FALSE(std::filesystem::exists("out"));
}

}  // namespace
}  // namespace platform
