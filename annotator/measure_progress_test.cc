// measure_progress_test -- the status line's look at the measuring.
#include "annotator/measure_progress.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

using Clock = MeasureProgress::Clock;
using std::chrono::milliseconds;

// Times are computed from one start point and passed in, so no sleep is needed and the elapsed
// seconds are exact.
TEST(MeasureProgress, NamesTheLinkRunningLongestAndCountsTheFinished) {
  MeasureProgress progress;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < 4; ++i) progress.found();
  progress.started(0, "http://a/fast", start + milliseconds(2000));
  // Started second but with the earliest time: the longest runner is picked by its start time, not
  // by job number or call order.
  progress.started(1, "http://b/big.iso", start);
  progress.started(2, "http://c/mid", start + milliseconds(1000));
  progress.finished(0);
  ProgressSnapshot seen = progress.snapshot(start + milliseconds(8500));
  // The 8.5 seconds are cut to 8, not rounded.
  EXPECT_EQ(progress_text(seen), "[1/4 gemessen, 2 laufen, wartet auf http://b/big.iso seit 8 s]");

  progress.finished(1);
  seen = progress.snapshot(start + milliseconds(9000));
  EXPECT_EQ(progress_text(seen), "[2/4 gemessen, 1 l\xe4uft, wartet auf http://c/mid seit 8 s]");

  // With nothing running the longest target is empty, so the text ends after the counts and the
  // time passed in does not matter.
  progress.finished(2);
  EXPECT_EQ(progress_text(progress.snapshot(start)), "[3/4 gemessen, 0 laufen]");

  // Bytes past ASCII and control bytes show escaped, never raw.
  progress.started(3, "http://h/gr\xc3\xb6 \x1b[2J", start);
  EXPECT_EQ(progress_text(progress.snapshot(start)),
            "[3/4 gemessen, 1 l\xe4uft, wartet auf http://h/gr%C3%B6%20%1B[2J seit 0 s]");
}

TEST(MeasureProgress, LongUrlIsShortenedInItsMiddleAndTheClockStaysWhole) {
  ProgressSnapshot snapshot{1234, 5, 6, "", 98.7};
  struct Case {
    const char* label;
    std::string target;
    size_t width;
    std::string text;
  };
  // At width 79 the counts and clock take 50 characters, leaving 29 for the URL: 3 for the dots
  // and 13 for each end. At width 40 no room is left, so the URL vanishes and the line still runs
  // to 50 characters, past the width.
  const Case cases[] = {
      {"fits as it is", "http://h/a.zip", 79,
       "[5/1234 gemessen, 6 laufen, wartet auf http://h/a.zip seit 98 s]"},
      {"start and end kept", "http://files.example/" + std::string(60, 'x') + "/big-file.iso", 79,
       "[5/1234 gemessen, 6 laufen, wartet auf http://files..../big-file.iso seit 98 s]"},
      // Both cuts fall inside an escape (%C3 at the start, %20 at the end).
      {"an escape is never split", "http://h/ab\xc3\xb6" + std::string(30, 'q') + " yyyyyyyyyyy",
       79, "[5/1234 gemessen, 6 laufen, wartet auf http://h/ab...yyyyyyyyyyy seit 98 s]"},
      {"no room for the URL", "http://h/a.zip", 40,
       "[5/1234 gemessen, 6 laufen, wartet auf  seit 98 s]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    snapshot.longest_target = c.target;
    EXPECT_EQ(progress_text(snapshot, c.width), c.text);
  }
}

}  // namespace
}  // namespace annotator
