// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#include "annotator/link_line.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "annotator/console_page_text.h"
#include "annotator/file_numbers.h"
#include "annotator/link_target.h"
#include "annotator/report.h"
#include "annotator/report_line.h"
#include "common/file_table.h"
#include "common/text.h"
#include "common/text_search.h"
#include "platform/console.h"

namespace annotator {

namespace {

using common::kConsole;

// Field of 13 characters, right-aligned; an over-long text keeps its end.
std::string unsupported_scheme_field(const std::string& scheme) {
  // "Can't gopher" has 12 characters and gets one blank in front. "Can't go.php?u=http" has 19 and
  // is cut to its last 13, "go.php?u=http".
  std::string text = "Can't " + scheme;
  return common::blanks(13 - common::length(text)) + common::right_part(text, 13);
}

// The console gets the text in full, right behind the target that measure_link has printed; the
// log gets the 13-character field, so that its columns line up.
void report_unsupported_scheme(const std::string& scheme, std::string_view link_target) {
  common::print_line(kConsole, "Can't " + scheme);
  write_log_line(unsupported_scheme_field(scheme) + " ", link_target);
}

std::string scheme_of(std::string_view link_target) {
  return common::lower_cased(std::string(link_target.substr(0, link_target.find("://"))));
}

}  // namespace

std::optional<ProbeKind> probe_kind_of(std::string_view link_target) {
  // The prefix is tested and not just searched for, so a relative link that carries an http
  // address in its query does not go to the http probe.
  if (common::starts_with_ignoring_case(link_target, "http://") ||
      common::starts_with_ignoring_case(link_target, "https://")) {
    return ProbeKind::http;
  }
  if (scheme_of(link_target) == "ftp") return ProbeKind::ftp;
  return std::nullopt;
}

namespace {

// The console shows and the log keeps the target as the page writes it; what
// is requested is its request form. The size text when the link's
// placeholders (`placed`) take one.
std::optional<std::string> measure_link(std::string_view link_target, int64_t line_number,
                                        bool placed, const RunValues& run, Measurer& measurer,
                                        bool* unmeasured) {
  // Printed before the measurement starts, because the probe's and the report's console text
  // continues on the same line.
  print_page_text(link_target, run.page_encoding);
  std::optional<ProbeKind> kind = probe_kind_of(link_target);
  // `unmeasured` is left as the caller set it: an unknown scheme is not a failure of this machine.
  if (!kind) {
    report_unsupported_scheme(scheme_of(link_target), link_target);
    return std::nullopt;
  }
  // The request may be a view into this string, so it has to live until measure() has returned.
  std::string storage;
  std::string_view request = request_form(link_target, run.page_encoding, &storage);
  Measurement measurement = measurer.measure(line_number, *kind, request);
  *unmeasured = measurement.outcome == Outcome::unmeasured;
  return report_measurement(measurement, link_target, placed);
}

// False for a link that is measured just for a placeholder in another letter case; there is then
// no place in the line for its size.
bool takes_placeholder(const LineLinks& taken, size_t link) {
  return std::any_of(taken.placed.begin(), taken.placed.end(),
                     [link](const LineLinks::Placed& placed) { return placed.link == link; });
}

// Built in one buffer of its final size: a huge line is copied once.
std::string rewritten_line(const std::string& line, const LineLinks& taken,
                           const std::vector<std::optional<std::string>>& texts,
                           const RunValues& run) {
  // The placeholders that drop out are not subtracted, so this is an upper bound and the appends
  // below do not reallocate.
  size_t size = line.size();
  for (const LineLinks::Placed& placed : taken.placed) {
    if (texts[placed.link]) {
      size += run.size_prefix.size() + texts[placed.link]->size() + run.size_suffix.size();
    }
  }
  std::string rewritten;
  rewritten.reserve(size);
  size_t at = 0;
  // Relies on the placeholders standing in ascending order without overlap; otherwise placed.at -
  // at would wrap round to a huge count.
  for (const LineLinks::Placed& placed : taken.placed) {
    // `at` stays where it is, so the kept placeholder is copied along with the next piece of the
    // line.
    if (!texts[placed.link]) continue;
    rewritten.append(line, at, placed.at - at);
    rewritten += run.size_prefix;
    rewritten += *texts[placed.link];
    rewritten += run.size_suffix;
    // In "MB? / MB?" this is 3 after the first placeholder, and the next round copies the 3 bytes
    // " / ".
    at = placed.at + run.placeholder.size();
  }
  rewritten.append(line, at, std::string::npos);
  return rewritten;
}

}  // namespace

void report_unclosed_quotes(PageLinks& links) {
  for (int64_t line : links.take_unclosed_quotes()) {
    // Ends a line that is still open, so that the note starts at the left edge.
    if (platform::console_line_open()) common::print_empty_line(kConsole);
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" of "endes" is one.
    std::string note = "Hinweis: In Zeile " + std::to_string(line) +
                       " fehlt ein schlie\xdf"
                       "endes Anf\xfchrungszeichen; die Zeile wird "
                       "f\xfcr sich gelesen.";
    common::print_line(kConsole, note);
    common::print_line(kLogFile, note);
  }
}

std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         PageLinks& links, Measurer& measurer, LineCount* count) {
  LineCount ignored;
  // Lets the counting below go without null checks.
  if (count == nullptr) count = &ignored;
  *count = LineCount();
  // Must run for each line, ahead of the early returns, since `links` carries what it has read
  // from one line to the next.
  const LineLinks& taken = links.take_line(current_line);
  report_unclosed_quotes(links);
  count->unlinked = taken.unlinked;
  if (taken.links.empty()) return current_line;
  count->link_line = true;
  std::vector<std::optional<std::string>> texts(taken.links.size());
  std::vector<bool> unmeasured(taken.links.size(), false);
  for (size_t i = 0; i < taken.links.size(); ++i) {
    // A separate bool, because an element of vector<bool> has no address to pass as bool*.
    bool machine = false;
    texts[i] = measure_link(taken.links[i], line_number, takes_placeholder(taken, i), run, measurer,
                            &machine);
    unmeasured[i] = machine;
  }
  // Counts placeholders and not links: two placeholders that share one measured link add 2 to
  // `sized`.
  for (const LineLinks::Placed& placed : taken.placed) {
    if (texts[placed.link]) {
      ++count->sized;
    } else {
      ++count->kept;
      if (unmeasured[placed.link]) ++count->unmeasured;
    }
  }
  if (count->sized == 0) return current_line;
  return rewritten_line(current_line, taken, texts, run);
}

// A fresh PageLinks per call, so no state of an earlier line plays a part.
std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         Measurer& measurer, LineCount* count) {
  PageLinks links(run.placeholder, run.base);
  return process_line(std::move(current_line), line_number, run, links, measurer, count);
}

}  // namespace annotator
