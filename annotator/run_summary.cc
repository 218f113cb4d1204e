// run_summary -- the console lines that close a run: the count of its link
// lines, and where a byte 26 ended the page.
#include "annotator/run_summary.h"

#include <algorithm>
#include <cmath>

namespace annotator {

void LinkLineCount::add(const LineCount& line) {
  if (line.link_line) ++link_lines;
  sized += line.sized;
  kept += line.kept;
  // Said of lines: a line with placeholders left without a link.
  if (line.unlinked > 0) ++unlinked;
  unmeasured += line.unmeasured;
}

namespace {

// German writes a decimal comma.
std::string tenths_text(double seconds) {
  long long tenths = std::llround(std::max(seconds, 0.0) * 10);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

// Said only when there are any, so a page without such lines reads as before.
std::string unlinked_text(int64_t unlinked) {
  if (unlinked == 0) return "";
  return ", " + std::to_string(unlinked) + " Platzhalterzeile" + (unlinked == 1 ? "" : "n") +
         " ohne Link";
}

std::string unmeasured_text(int64_t unmeasured) {
  if (unmeasured == 0) return "";
  return ", davon " + std::to_string(unmeasured) + " auf diesem Rechner nicht messbar";
}

}  // namespace

std::string summary_line(const LinkLineCount& count, double seconds) {
  int64_t kept = count.kept;
  // The console's code page is Latin-1: \xf6 is o-umlaut, \xdf sharp s.
  return std::to_string(count.link_lines) +
         (count.link_lines == 1 ? " Linkzeile: " : " Linkzeilen: ") + std::to_string(count.sized) +
         " mit Gr\xf6\xdf"
         "e, " +
         std::to_string(kept) + (kept == 1 ? " zeigt" : " zeigen") + " noch den Platzhalter" +
         unmeasured_text(count.unmeasured) + unlinked_text(count.unlinked) + " (" +
         tenths_text(seconds) + " s).";
}

std::string end_mark_line(int64_t lines_written) {
  return "Ein Byte 26 beendet die Seite nach Zeile " + std::to_string(lines_written) +
         ": der Rest steht nicht in SIZETAGS.OUT.";
}

}  // namespace annotator
