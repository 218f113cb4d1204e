// file_names_test -- names resolved without regard to letter case, folders included.
#include "platform/file_names.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/file_copy.h"
#include "platform/folder_listing.h"
#include "platform/fresh_file.h"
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

// Only a name that may reach a file known by another name needs comparing
// with the work files; a plain name of a lone file is settled by its spelling.
TEST(MayShareAFile, LinksPathsAndHardLinksOnly) {
  ScopedTempDir dir;
  write_file("Lone.htm", "x");
  write_file("target", "x");
  ASSERT_EQ(symlink("target", "soft"), 0);
  ASSERT_EQ(link("target", "hard"), 0);
  EXPECT_FALSE(may_share_a_file("lone.htm"));
  EXPECT_FALSE(may_share_a_file("missing.htm"));
  EXPECT_TRUE(may_share_a_file("SOFT"));
  EXPECT_TRUE(may_share_a_file("hard"));
  EXPECT_TRUE(may_share_a_file("./lone.htm"));
}

// Dates the current folder an hour back, so a listing read now is one the
// cache trusts until the folder changes again.
void age_current_folder() {
  auto now = std::filesystem::last_write_time(".");
  std::filesystem::last_write_time(".", now - std::chrono::hours(1));
}

// Runs `change` in a child process, as another program would, and waits.
template <typename Change>
void in_other_process(Change change) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    change();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
}

TEST(FolderListing, ChangesByAnotherProcessAreSeen) {
  ScopedTempDir dir;
  write_file("Old.TXT", "x");
  age_current_folder();
  EXPECT_EQ(resolve_name("new.txt"), "new.txt");
  EXPECT_EQ(resolve_name("old.txt"), "Old.TXT");
  in_other_process([] {
    write_file("NEW.txt", "x");
    std::remove("Old.TXT");
  });
  EXPECT_EQ(resolve_name("new.txt"), "NEW.txt");
  EXPECT_TRUE(spellings_of("old.txt").empty());
  // A change right after a listing was read, within one timestamp tick.
  in_other_process([] { write_file("New.Txt", "x"); });
  EXPECT_EQ(spellings_of("NEW.TXT").size(), 2u);
}

TEST(FolderListing, ChangedWorkingFolderGivesItsOwnListing) {
  ScopedTempDir dir;
  ASSERT_TRUE(std::filesystem::create_directory("other"));
  write_file("Page.HTM", "x");
  write_file("other/PAGE.htm", "x");
  age_current_folder();
  EXPECT_EQ(resolve_name("page.htm"), "Page.HTM");
  std::filesystem::current_path("other");
  EXPECT_EQ(resolve_name("page.htm"), "PAGE.htm");
  EXPECT_EQ(spellings_of("Page.Htm"), std::vector<std::string>{"PAGE.htm"});
  std::filesystem::current_path("..");
  EXPECT_EQ(resolve_name("page.htm"), "Page.HTM");
}

// The program's own files are seen at once, with every spelling, so that
// deleting a name still deletes each of them.
TEST(FolderListing, OwnChangesKeepTheListingExact) {
  ScopedTempDir dir;
  write_file("Made.txt", "old");
  age_current_folder();
  EXPECT_EQ(spellings_of("made.txt"), std::vector<std::string>{"Made.txt"});
  FreshFile fresh;
  std::string error;
  ASSERT_TRUE(create_fresh_file("MADE.TXT", &fresh, &error)) << error;
  ASSERT_TRUE(publish_fresh_file(&fresh, &error)) << error;
  EXPECT_EQ(spellings_of("made.txt"), std::vector<std::string>{"MADE.TXT"});
  write_file("made.TXT", "by hand");  // this process, but not through the cache
  EXPECT_EQ(spellings_of("made.txt").size(), 2u);
  EXPECT_TRUE(remove_every_spelling("Made.Txt"));
  EXPECT_TRUE(spellings_of("made.txt").empty());
  EXPECT_EQ(resolve_name("made.txt"), "made.txt");
}

// A run that keeps its listings reads the folder once: another process's
// change is not seen (the case it does not serve), its own changes are, with
// every spelling. In a child process, since keeping lasts for the process.
bool kept_listing_behaves() {
  write_file("Page.HTM", "x");
  keep_listings_for_the_run();
  bool ok = resolve_name("page.htm") == "Page.HTM" && resolve_name("Page.HTM") == "Page.HTM";
  in_other_process([] { write_file("OTHER.txt", "x"); });
  ok = ok && resolve_name("other.txt") == "other.txt";
  FreshFile fresh;
  std::string error;
  ok = ok && create_fresh_file("RESULT.out", &fresh, &error) && publish_fresh_file(&fresh, &error);
  ok = ok && resolve_name("result.OUT") == "RESULT.out";
  ok = ok && remove_every_spelling("page.htm") && resolve_name("page.htm") == "page.htm";
  ok = ok && !std::filesystem::exists("Page.HTM") && spellings_of("result.out").size() == 1;
  return ok;
}

TEST(FolderListing, KeptForTheRunItIsReadOnceAndFollowsOwnChanges) {
  ScopedTempDir dir;
  EXPECT_EXIT(std::exit(kept_listing_behaves() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
