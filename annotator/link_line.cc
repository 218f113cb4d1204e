// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#include "annotator/link_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "annotator/console_page_text.h"
#include "annotator/link_target.h"
#include "annotator/report.h"
#include "annotator/report_line.h"
#include "common/file_table.h"
#include "common/text.h"
#include "common/text_search.h"

namespace annotator {

namespace {

using common::kConsole;

// Field of 13 characters, right-aligned; an over-long text keeps its end.
std::string unsupported_scheme_field(const std::string& scheme) {
  std::string text = "Can't " + scheme;
  return common::blanks(13 - common::length(text)) + common::right_part(text, 13);
}

void report_unsupported_scheme(const std::string& scheme, std::string_view link_target) {
  common::print_line(kConsole, "Can't " + scheme);
  write_log_line(unsupported_scheme_field(scheme) + " ", link_target);
}

bool starts_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         common::find_ignoring_case(text.substr(0, prefix.size()), prefix) == 0;
}

std::string scheme_of(std::string_view link_target) {
  return common::lower_cased(std::string(link_target.substr(0, link_target.find("://"))));
}

}  // namespace

std::optional<ProbeKind> probe_kind_of(std::string_view link_target) {
  if (starts_ignoring_case(link_target, "http://") ||
      starts_ignoring_case(link_target, "https://")) {
    return ProbeKind::http;
  }
  if (scheme_of(link_target) == "ftp") return ProbeKind::ftp;
  return std::nullopt;
}

namespace {

// The console shows and the log keeps the target as the page writes it; what
// is requested is its request form. Nothing when the line stays unchanged,
// so a huge line is not copied for it.
std::optional<std::string> measure_link(std::string_view link_target, int64_t line_number,
                                        const std::string& output_line, const RunValues& run,
                                        Measurer& measurer, bool* unmeasured) {
  print_page_text(link_target, run.page_encoding);
  std::optional<ProbeKind> kind = probe_kind_of(link_target);
  if (!kind) {
    report_unsupported_scheme(scheme_of(link_target), link_target);
    return std::nullopt;
  }
  std::string storage;
  std::string_view request = request_form(link_target, run.page_encoding, &storage);
  Measurement measurement = measurer.measure(line_number, *kind, request);
  *unmeasured = measurement.outcome == Outcome::unmeasured;
  return report_measurement(measurement, link_target, output_line, run);
}

}  // namespace

std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         PageLinks& links, Measurer& measurer, LineOutcome* outcome) {
  LineOutcome ignored;
  if (outcome == nullptr) outcome = &ignored;
  *outcome = LineOutcome::no_link;
  std::string_view link_target;
  LineLink link = links.take_line(current_line, &link_target);
  if (link == LineLink::unlinked) *outcome = LineOutcome::unlinked;
  if (link != LineLink::own && link != LineLink::carried) return current_line;
  bool unmeasured = false;
  std::optional<std::string> measured =
      measure_link(link_target, line_number, current_line, run, measurer, &unmeasured);
  *outcome = measured     ? LineOutcome::sized
             : unmeasured ? LineOutcome::unmeasured
                          : LineOutcome::placeholder_kept;
  if (measured) return std::move(*measured);
  return current_line;
}

std::string process_line(std::string current_line, int64_t line_number, const RunValues& run,
                         Measurer& measurer, LineOutcome* outcome) {
  PageLinks links(run.placeholder);
  return process_line(std::move(current_line), line_number, run, links, measurer, outcome);
}

}  // namespace annotator
