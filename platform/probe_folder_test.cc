// probe_folder_test -- a probe's private folder, its files found without
// regard to case, and the sweep of what a killed run left.
#include "platform/probe_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::folder_entries;
using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProbeFolder, FilesOfItsOwnFoundWithoutRegardToCaseAndGoneWithIt) {
  ScopedTempDir dir;
  write_file("pagefetch.dummy", "the page folder's own");
  std::string err;
  std::unique_ptr<ProbeFolder> folder = ProbeFolder::make(&err);
  ASSERT_TRUE(folder) << err;
  std::vector<std::string> entries = folder_entries();
  ASSERT_EQ(entries.size(), 2u);
  std::string name = entries[0] == "pagefetch.dummy" ? entries[1] : entries[0];
  EXPECT_EQ(name.substr(0, 16), ".sizetags-probe-");

  ASSERT_TRUE(write_whole_file(*folder, "PAGEFETCH.DUMMY", "old"));
  ASSERT_TRUE(write_whole_file(*folder, "pagefetch.dummy", "new"));
  EXPECT_EQ(folder_entries(name), std::vector<std::string>{"pagefetch.dummy"});
  EXPECT_EQ(read_start_of_file(*folder, "PageFetch.Dummy", 100), "new");
  EXPECT_EQ(folder->open_for_reading("missing"), nullptr);
  ASSERT_EQ(mkdir((name + "/sub").c_str(), 0700), 0);
  EXPECT_EQ(folder->open_for_reading("sub"), nullptr);
  EXPECT_TRUE(folder->remove("PAGEFETCH.dummy"));
  EXPECT_EQ(folder->open_for_reading("pagefetch.dummy"), nullptr);
  rmdir((name + "/sub").c_str());

  // What the folder held moves in, in place of every spelling there.
  ASSERT_TRUE(write_whole_file(*folder, "pagefetch.dummy", "moved"));
  write_file("PAGEFETCH.DUMMY", "another spelling");
  folder->move_entries_here("console.out");
  EXPECT_EQ(read_file("pagefetch.dummy"), "moved");
  folder.reset();
  EXPECT_EQ(folder_entries(), std::vector<std::string>{"pagefetch.dummy"});
  EXPECT_EQ(read_file("pagefetch.dummy"), "moved");
}

TEST(ProbeFolder, AWriterThatIsNotPublishedLeavesNothing) {
  ScopedTempDir dir;
  std::string err;
  std::unique_ptr<ProbeFolder> folder = ProbeFolder::make(&err);
  ASSERT_TRUE(folder) << err;
  {
    std::unique_ptr<FolderWriter> writer = folder->create("SIZETAGS.TMP");
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->write("half"));
  }
  EXPECT_EQ(folder->open_for_reading("SIZETAGS.TMP"), nullptr);
}

TEST(SweepLeftOvers, RemovesProbeFoldersAndTemporariesOfWorkFilesOnly) {
  ScopedTempDir dir;
  ASSERT_EQ(mkdir(".sizetags-probe-Ab12Cd", 0700), 0);
  write_file(".sizetags-probe-Ab12Cd/pagefetch.out", "left");
  write_file(".SIZETAGS.OUT.abcdefGHIJ12", "left");
  write_file(".pagefetch.dummy.ABCDEFabcdef", "left");
  const std::vector<std::string> kept = {
      ".htaccess", ".SIZETAGS.OUT.short", ".other.abcdefGHIJ12", ".sizetags-probe-toolong",
      "SIZETAGS.OUT"};
  for (const std::string& name : kept) write_file(name, "the author's");
  ASSERT_EQ(mkdir(".pagefetch.out.abcdefGHIJ12", 0700), 0);
  sweep_left_overs({"SIZETAGS.OUT", "pagefetch.dummy", "pagefetch.out"});
  std::vector<std::string> expected = kept;
  expected.push_back(".pagefetch.out.abcdefGHIJ12");
  EXPECT_EQ(sorted(folder_entries()), sorted(expected));
  rmdir(".pagefetch.out.abcdefGHIJ12");
}

}  // namespace
}  // namespace platform
