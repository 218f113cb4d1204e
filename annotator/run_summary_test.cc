// run_summary_test -- the closing count of link lines and its time.
#include "annotator/run_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace annotator {
namespace {

// Checks the closing line of a run by adding hand-made line counts to a LinkLineCount and
// comparing the whole text summary_line returns. The two helpers fill the counts by position, one
// for lines that hold a link, one for placeholder lines without one. The expected texts are
// Latin-1 bytes, as the console gets them.
LineCount line(int64_t sized, int64_t kept, int64_t unmeasured = 0) {
  return {true, sized, kept, unmeasured, 0};
}

LineCount unlinked_line(int64_t placeholders) {
  return {false, 0, 0, 0, placeholders};
}

TEST(SummaryLine, SaysOneLineAndOnePlaceholderInTheSingular) {
  struct Case {
    std::vector<LineCount> lines;
    // The literals break after \xdf because a hex escape takes every hex digit that follows, and
    // the "e" would be one. The text stops at the verb, which changes with the placeholders left.
    const char* text;
  } cases[] = {
      {{line(1, 0)},
       "1 Linkzeile: 1 mit Gr\xf6\xdf"
       "e, 0 zeigen"},
      {{line(0, 1)},
       "1 Linkzeile: 0 mit Gr\xf6\xdf"
       "e, 1 zeigt"},
      {{line(1, 0), line(0, 1)},
       "2 Linkzeilen: 1 mit Gr\xf6\xdf"
       "e, 1 zeigt"},
      {{line(0, 1), line(0, 1)},
       "2 Linkzeilen: 0 mit Gr\xf6\xdf"
       "e, 2 zeigen"},
      // The sizes and the placeholders left are counted, not the lines.
      {{line(2, 0)},
       "1 Linkzeile: 2 mit Gr\xf6\xdf"
       "e, 0 zeigen"},
      {{line(1, 1)},
       "1 Linkzeile: 1 mit Gr\xf6\xdf"
       "e, 1 zeigt"},
      // A link measured for a placeholder in another letter case leaves none.
      {{line(0, 0)},
       "1 Linkzeile: 0 mit Gr\xf6\xdf"
       "e, 0 zeigen"},
  };
  for (const Case& c : cases) {
    LinkLineCount count;
    for (const LineCount& each : c.lines) count.add(each);
    EXPECT_EQ(summary_line(count, 0), std::string(c.text) + " noch den Platzhalter (0,0 s).");
  }
}

TEST(SummaryLine, CountsLinkLinesAndWritesTenthsWithAComma) {
  LinkLineCount count;
  // The default LineCount is no link line and adds nothing, so four entries give three link lines.
  for (const LineCount& each : {line(1, 0), LineCount(), line(0, 1), line(1, 0)}) {
    count.add(each);
  }
  EXPECT_EQ(summary_line(count, 1.24),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter (1,2 s).");
  // Placeholder lines without a link are no link lines, and said only when
  // there are any.
  count.add(unlinked_line(1));
  EXPECT_EQ(summary_line(count, 0),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter, 1 Platzhalterzeile ohne Link (0,0 s).");
  // Two placeholders in one line raise the count by one line, so 1 becomes 2, not 3.
  count.add(unlinked_line(2));
  EXPECT_EQ(summary_line(count, 0),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter, 2 Platzhalterzeilen ohne Link (0,0 s).");
  // Unmeasured links are a part of those kept: kept goes from 1 to 3, and 2 of these are
  // unmeasured.
  count.add(line(0, 1, 1));
  count.add(line(0, 1, 1));
  EXPECT_EQ(summary_line(count, 1.24),
            "5 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 3 zeigen noch den Platzhalter, davon 2 auf diesem Rechner nicht messbar, "
            "2 Platzhalterzeilen ohne Link (1,2 s).");
  // Halves round away from zero: 75.25 s is 752.5 tenths, hence 753 and "75,3". At 0.96 the 9.6
  // tenths round to 10 and carry into the seconds, and a negative time is raised to zero first.
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "0,0"},    {0.04, "0,0"},   {0.05, "0,1"},
               {0.96, "1,0"}, {75.25, "75,3"}, {-0.1, "0,0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(summary_line(LinkLineCount{}, c.seconds),
              std::string("0 Linkzeilen: 0 mit Gr\xf6\xdf"
                          "e, 0 zeigen noch den Platzhalter (") +
                  c.text + " s).")
        << c.seconds;
  }
}

}  // namespace
}  // namespace annotator
