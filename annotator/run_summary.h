// run_summary -- the console lines that close a run: the count of its link
// lines, and where a byte 26 ended the page.
#pragma once

#include <cstdint>
#include <string>

#include "annotator/link_line.h"

namespace annotator {

/// The link lines of a run and what became of the placeholders: those that
/// gave way to a size and those of links that still show; and the lines
/// with placeholders that show without a link.
struct LinkLineCount {
  int64_t link_lines = 0;
  int64_t sized = 0;
  int64_t kept = 0;
  int64_t unlinked = 0;
  int64_t unmeasured = 0;  // of those kept: this machine could not measure their link
  void add(const LineCount& line);
};

/// "50 Linkzeilen: 35 mit Größe, 15 zeigen noch den Platzhalter (1,2 s)."
/// in Latin-1, the run's time in tenths of a second with a decimal comma:
/// the link lines, then placeholders (a line may hold more than one); one
/// line is "1 Linkzeile", one placeholder left "1 zeigt";
/// ", davon 2 auf diesem Rechner nicht messbar" after the placeholder count
/// when this machine left links unmeasured; placeholder lines without a
/// link, when there are any, before the time:
/// "...Platzhalter, 2 Platzhalterzeilen ohne Link (1,2 s).".
std::string summary_line(const LinkLineCount& count, double seconds);

/// The line that says a byte 26 ended the page after `lines_written` lines.
std::string end_mark_line(int64_t lines_written);

}  // namespace annotator
