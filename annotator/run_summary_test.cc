// run_summary_test -- the closing count of link lines and its time.
#include "annotator/run_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace annotator {
namespace {

// Feeds line outcomes through LinkLineCount::add and compares the text of summary_line, so
// wording, Latin-1 bytes, singulars and rounding are all pinned. The first test starts a new count
// for each case, while the second keeps adding to one count, so its expected texts depend on the
// order of its steps.
TEST(SummaryLine, SaysOneLineAndOnePlaceholderInTheSingular) {
  struct Case {
    std::vector<LineOutcome> outcomes;
    const char* text;
  } cases[] = {
      {{LineOutcome::sized},
       "1 Linkzeile: 1 mit Gr\xf6\xdf"
       "e, 0 zeigen"},
      {{LineOutcome::placeholder_kept},
       "1 Linkzeile: 0 mit Gr\xf6\xdf"
       "e, 1 zeigt"},
      {{LineOutcome::sized, LineOutcome::placeholder_kept},
       "2 Linkzeilen: 1 mit Gr\xf6\xdf"
       "e, 1 zeigt"},
      {{LineOutcome::placeholder_kept, LineOutcome::placeholder_kept},
       "2 Linkzeilen: 0 mit Gr\xf6\xdf"
       "e, 2 zeigen"},
  };
  for (const Case& c : cases) {
    LinkLineCount count;
    for (LineOutcome outcome : c.outcomes) count.add(outcome);
    EXPECT_EQ(summary_line(count, 0), std::string(c.text) + " noch den Platzhalter (0,0 s).");
  }
}

TEST(SummaryLine, CountsLinkLinesAndWritesTenthsWithAComma) {
  LinkLineCount count;
  // The no_link outcome changes no counter: four outcomes give 3 link lines, 2 sized and 3 - 2 = 1
  // placeholder kept.
  for (LineOutcome outcome : {LineOutcome::sized, LineOutcome::no_link,
                              LineOutcome::placeholder_kept, LineOutcome::sized}) {
    count.add(outcome);
  }
  EXPECT_EQ(summary_line(count, 1.24),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter (1,2 s).");
  // Placeholder lines without a link are no link lines, and said only when
  // there are any.
  count.add(LineOutcome::unlinked);
  EXPECT_EQ(summary_line(count, 0),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter, 1 Platzhalterzeile ohne Link (0,0 s).");
  count.add(LineOutcome::unlinked);
  EXPECT_EQ(summary_line(count, 0),
            "3 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 1 zeigt noch den Platzhalter, 2 Platzhalterzeilen ohne Link (0,0 s).");
  // An unmeasured line is also a link line without a size, so two of them raise the total from 3
  // to 5 and the kept placeholders from 1 to 3.
  count.add(LineOutcome::unmeasured);
  count.add(LineOutcome::unmeasured);
  EXPECT_EQ(summary_line(count, 1.24),
            "5 Linkzeilen: 2 mit Gr\xf6\xdf"
            "e, 3 zeigen noch den Platzhalter, davon 2 auf diesem Rechner nicht messbar, "
            "2 Platzhalterzeilen ohne Link (1,2 s).");
  // Tenths round with halves going up: 75.25 s is 752.5 tenths, so 753 and "75,3". 0.96 s carries
  // into "1,0", and a negative time is raised to zero.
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
