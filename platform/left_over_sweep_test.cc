// left_over_sweep_test -- the sweep takes what a killed run left and nothing
// an author keeps under a look-alike name.
#include "platform/left_over_sweep.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/file_names.h"
#include "platform/fresh_file.h"
#include "platform/probe_folder_marker.h"
#include "testing/scoped_temp_dir.h"

namespace platform {
namespace {

using testing_support::folder_entries;
using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

const LeftOverNames kNames = {
    {"SIZETAGS.OUT", "sizetags.dat", "pagefetch.dummy", "pagefetch.out"},
    {"pagefetch.dummy", "pagefetch.out", "SIZETAGS.TMP", "console.out"},
};

void make_folder(const std::string& name, const std::vector<std::string>& files) {
  ASSERT_EQ(mkdir(name.c_str(), 0700), 0) << name;
  for (const std::string& file : files) write_file(name + "/" + file, "probe's");
}

// A run of another boot: gone, whatever its process number.
const std::string kGoneRun = "00000000-0000-0000-0000-000000000000 1 1\n";

// A probe folder as a run made it, with its marker.
void make_marked_folder(const std::string& name, const std::vector<std::string>& files,
                        const std::string& marker = kGoneRun) {
  make_folder(name, files);
  write_file(name + "/.sizetags-run", marker);
}

TEST(SweepLeftOvers, TakesOnlyWhatTheProgramMade) {
  ScopedTempDir dir;
  // What a killed run leaves: its temporaries, those of any page's copy, and
  // probe folders holding a probe's files (and their temporaries) only.
  const std::vector<std::string> left_files = {
      ".SIZETAGS.OUT.sizetags-abcdefGHIJ12",
      ".pagefetch.dummy.sizetags-ABCDEFabcdef",
      ".sizetags.dat.sizetags-000000000000",
      ".other.htm.bytes.sizetags-abcdefghijkl",
  };
  for (const std::string& name : left_files) write_file(name, "left");
  make_marked_folder(".sizetags-probe-Ab12Cd",
                     {"pagefetch.out", "CONSOLE.OUT", ".pagefetch.dummy.sizetags-abcdefghijkl"});
  make_marked_folder(".sizetags-probe-000000", {});

  // What an author keeps, however much it looks like the program's.
  const std::vector<std::string> kept_files = {
      ".htaccess",
      "SIZETAGS.OUT",
      ".SIZETAGS.OUT.backup202412",
      ".SIZETAGS.OUT.abcdefGHIJ12",
      ".sizetags.fnt.sizetags-abcdefghijkl",
      ".sizetags.log.sizetags-abcdefghijkl",
      ".SIZETAGS.OUT.sizetags-short",
      ".other.sizetags-abcdefGHIJ12",
      ".sizetags-probe-toolong",
  };
  for (const std::string& name : kept_files) write_file(name, "the author's");
  make_marked_folder(".sizetags-probe-backup", {"notes.txt", "pagefetch.out"});
  make_marked_folder(".sizetags-probe-Xy12Zw", {"pagefetch.out"});
  make_folder(".sizetags-probe-Xy12Zw/sub", {});
  // A download kept by hand under a probe's name, of a probe's files only.
  make_folder(".sizetags-probe-bakup2", {"pagefetch.out", "pagefetch.dummy"});
  // A live run's (one without locks beside this one), and markers not ours.
  make_marked_folder(".sizetags-probe-Live12", {"pagefetch.out"}, this_run_marker());
  make_marked_folder(".sizetags-probe-Odd123", {"pagefetch.out"}, "a note of the author's\n");
  make_marked_folder(".sizetags-probe-Odd456", {"pagefetch.out"}, "");
  make_folder(".pagefetch.out.sizetags-abcdefGHIJ12", {});
  make_folder("outside", {"pagefetch.out"});
  ASSERT_EQ(symlink("outside", ".sizetags-probe-Lnk123"), 0);
  ASSERT_EQ(symlink("outside/pagefetch.out", ".pagefetch.out.sizetags-abcdefGHIJ12x"), 0);
  ASSERT_EQ(symlink("outside/pagefetch.out", ".pagefetch.out.sizetags-abcdefGHIJ1x"), 0);

  sweep_left_overs(kNames);

  std::vector<std::string> expected = kept_files;
  for (const char* name :
       {".sizetags-probe-backup", ".sizetags-probe-Xy12Zw", ".sizetags-probe-bakup2",
        ".sizetags-probe-Live12", ".sizetags-probe-Odd123", ".sizetags-probe-Odd456",
        ".pagefetch.out.sizetags-abcdefGHIJ12", "outside", ".sizetags-probe-Lnk123",
        ".pagefetch.out.sizetags-abcdefGHIJ12x", ".pagefetch.out.sizetags-abcdefGHIJ1x"}) {
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_entries(), expected);
  EXPECT_EQ(folder_entries(".sizetags-probe-backup"),
            (std::vector<std::string>{".sizetags-run", "notes.txt", "pagefetch.out"}));
  EXPECT_EQ(folder_entries(".sizetags-probe-Xy12Zw"),
            (std::vector<std::string>{".sizetags-run", "pagefetch.out", "sub"}));
  EXPECT_EQ(folder_entries(".sizetags-probe-bakup2"),
            (std::vector<std::string>{"pagefetch.dummy", "pagefetch.out"}));
  EXPECT_EQ(folder_entries(".sizetags-probe-Live12"),
            (std::vector<std::string>{".sizetags-run", "pagefetch.out"}));
  EXPECT_EQ(read_file("outside/pagefetch.out"), "probe's");
}

TEST(SweepLeftOvers, ATemporaryOfTheProgramIsOneTheSweepTakes) {
  // The form the writer gives and the form the sweep takes are one.
  ScopedTempDir dir;
  for (const std::string& name : {std::string("SIZETAGS.OUT"), std::string("page.htm.bytes"),
                                  std::string(240, 'n') + ".bytes"}) {
    std::string base;
    std::string temporary = temporary_name_for(name);
    ASSERT_TRUE(is_temporary_name(temporary, &base)) << temporary;
    EXPECT_EQ(base, temporary_base_of(name));
  }
  write_file(temporary_name_for("SIZETAGS.OUT"), "left");
  write_file(temporary_name_for("page.htm.bytes"), "left");
  sweep_left_overs(kNames);
  EXPECT_EQ(folder_entries(), std::vector<std::string>{});
}

TEST(SweepLeftOvers, AFolderOfManyEntriesTakesTimeLinearInItsSize) {
  ScopedTempDir dir;
  constexpr int kEach = 50000;
  for (int i = 0; i < kEach; ++i) {
    std::string number = std::to_string(i);
    write_file(".SIZETAGS.OUT.sizetags-" + std::string(12 - number.size(), 'a') + number, "");
    write_file("kept" + number, "");
  }
  // A listing read before the sweep: kept in step removal by removal, it
  // once made the sweep quadratic (19 s for this folder).
  EXPECT_EQ(spellings_of("SIZETAGS.OUT"), std::vector<std::string>{});
  auto started = std::chrono::steady_clock::now();
  sweep_left_overs(kNames);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  EXPECT_LT(took.count(), 5.0);
  EXPECT_EQ(folder_entries().size(), size_t{kEach});
  // The listing is read afresh after the sweep, not taken as it was.
  write_file("sizetags.out", "new");
  EXPECT_EQ(spellings_of("SIZETAGS.OUT"), std::vector<std::string>{"sizetags.out"});
}

}  // namespace
}  // namespace platform
