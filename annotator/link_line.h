// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "annotator/measurer.h"
#include "annotator/page_links.h"
#include "annotator/run_values.h"

namespace annotator {

/// The probe that measures `link_target`; nothing for a scheme no probe
/// knows (that link gets the unsupported-scheme report).
std::optional<ProbeKind> probe_kind_of(std::string_view link_target);

/// What became of the placeholders of a line: whether it is a link line
/// (a placeholder of it takes a link, or its link is measured for a
/// placeholder in another letter case), how many placeholders gave way to a
/// size, how many of those that take a link still show, of those how many
/// because this machine could not measure their link, and how many show
/// without a link.
struct LineCount {
  bool link_line = false;
  int64_t sized = 0;
  int64_t kept = 0;
  int64_t unmeasured = 0;
  int64_t unlinked = 0;
};

/// Gives the line to write to the annotated page for `current_line` (taken
/// by value, so an unchanged line goes back without a copy), line
/// `line_number` of the page, which `links` reads after the lines before
/// it. Each link its placeholders take is shown on the console, measured by
/// `measurer` and reported, in the page's order; every other line comes
/// back unchanged and silently. `count`, when given, tells what became of
/// its placeholders.
std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         PageLinks& links, Measurer& measurer, LineCount* count = nullptr);

/// The same for a line read on its own, with no lines before it.
std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         Measurer& measurer, LineCount* count = nullptr);

/// Says, on the console and in the log, which lines `links` found to hold
/// a quote that never ends.
void report_unclosed_quotes(PageLinks& links);

}  // namespace annotator
