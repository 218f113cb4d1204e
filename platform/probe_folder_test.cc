// probe_folder_test -- a probe's private folder, its files found without
// regard to case.
#include "platform/probe_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/probe_folder_marker.h"
#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::folder_entries;
using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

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

  // Marked as this run's from the start, so a later run's sweep leaves it.
  EXPECT_EQ(folder_entries(name), std::vector<std::string>{".sizetags-run"});
  EXPECT_EQ(read_file(name + "/.sizetags-run"), this_run_marker());
  ASSERT_TRUE(write_whole_file(*folder, "PAGEFETCH.DUMMY", "old"));
  ASSERT_TRUE(write_whole_file(*folder, "pagefetch.dummy", "new"));
  EXPECT_EQ(folder_entries(name), (std::vector<std::string>{".sizetags-run", "pagefetch.dummy"}));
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
    // The inner scope ends the writer without publish, so its destructor runs before the check
    // below.
    std::unique_ptr<FolderWriter> writer = folder->create("SIZETAGS.TMP");
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->write("half"));
  }
  EXPECT_EQ(folder->open_for_reading("SIZETAGS.TMP"), nullptr);
}

// A pool thread's folder serves its next link: emptied but for the console
// file, which its next output starts afresh.
TEST(ProbeFolder, EmptiedForTheNextProbeButTheConsoleFile) {
  ScopedTempDir dir;
  std::string err;
  std::unique_ptr<ProbeFolder> folder = ProbeFolder::make(&err);
  ASSERT_TRUE(folder) << err;
  std::string name = folder_entries().at(0);
  int output = folder->create_output("console.out");
  ASSERT_GE(output, 0);
  ASSERT_EQ(write(output, "the last link's lines", 21), 21);
  close(output);
  ASSERT_TRUE(write_whole_file(*folder, "pagefetch.dummy", "answer"));
  ASSERT_TRUE(write_whole_file(*folder, "pagefetch.original", ""));
  EXPECT_TRUE(folder->empty_but("console.out"));
  EXPECT_EQ(folder_entries(name), (std::vector<std::string>{".sizetags-run", "console.out"}));

  output = folder->create_output("console.out");
  ASSERT_GE(output, 0);
  ASSERT_EQ(write(output, "next", 4), 4);
  close(output);
  EXPECT_EQ(read_start_of_file(*folder, "console.out", 100), "next");

  // A folder left inside cannot be emptied: the folder is not reused then.
  ASSERT_EQ(mkdir((name + "/sub").c_str(), 0700), 0);
  EXPECT_FALSE(folder->empty_but("console.out"));
  rmdir((name + "/sub").c_str());
}

}  // namespace
}  // namespace platform
