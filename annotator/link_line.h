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

/// What became of a line: no link line, a link line that still shows the
/// placeholder, one that shows it because this machine could not measure its
/// link, one whose placeholder gave way to a size, or a placeholder line left
/// without a link (its placeholder shows in the page).
enum class LineOutcome { no_link, placeholder_kept, unmeasured, sized, unlinked };

/// Gives the line to write to the annotated page for `current_line` (taken
/// by value, so an unchanged line goes back without a copy), line
/// `line_number` of the page, which `links` reads after the lines before
/// it. A link line has its link shown on the console, measured by
/// `measurer` and reported; every other line comes back unchanged and
/// silently. `outcome`, when given, tells which it was.
std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         PageLinks& links, Measurer& measurer, LineOutcome* outcome = nullptr);

/// The same for a line read on its own, with no lines before it.
std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         Measurer& measurer, LineOutcome* outcome = nullptr);

}  // namespace annotator
