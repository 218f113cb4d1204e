// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#include "annotator/link_line.h"

#include <algorithm>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "annotator/report_line.h"
#include "common/file_table.h"
#include "common/text.h"

namespace annotator {

namespace {

using common::kConsole;

// Field of 13 characters, right-aligned; an over-long text keeps its end.
std::string unsupported_scheme_field(const std::string& scheme) {
  std::string text = "Can't " + scheme;
  return common::blanks(13 - common::length(text)) + common::right_part(text, 13);
}

void report_unsupported_scheme(const std::string& scheme, const std::string& link_target) {
  common::print_line(kConsole, "Can't " + scheme);
  write_log_line(unsupported_scheme_field(scheme) + " ", link_target);
}

std::string measure_link(const std::string& link_target, const std::string& output_line,
                         const RunValues& run) {
  double size = -1;
  std::string lower_target = common::lower_cased(link_target);
  common::print(kConsole, link_target);
  if (common::starts_with(lower_target, "http://") ||
      common::starts_with(lower_target, "https://")) {
    return probe_http_size(link_target, size, output_line, run);
  }
  std::string scheme =
      common::left_part(lower_target, common::position_of(1, lower_target, "://") - 1);
  if (scheme == "ftp") return probe_ftp_size(link_target, size, output_line, run);
  report_unsupported_scheme(scheme, link_target);
  return output_line;
}

}  // namespace

bool extract_link_target(const std::string& line, int64_t start, const std::string& quote,
                         std::string* link_target) {
  if (common::position_of(start, line, quote) == start) {
    int64_t closing = common::position_of(start + 1, line, quote);
    if (closing == 0) return false;
    *link_target = common::part(line, start + 1, closing - start - 1);
    return true;
  }
  int64_t blank = common::position_of(start, line, " ");
  int64_t bracket = common::position_of(start, line, ">");
  int64_t end = blank == 0 ? bracket : (bracket == 0 ? blank : std::min(blank, bracket));
  if (end == 0) return false;
  *link_target = common::part(line, start, end - start);
  return true;
}

std::string process_line(const std::string& current_line, const RunValues& run) {
  const std::string& output_line = current_line;
  int64_t placeholder_hit = common::position_of_ignoring_case(1, current_line, run.placeholder);
  int64_t link_position = common::position_of_ignoring_case(1, current_line, " href=");
  if (placeholder_hit == 0 || link_position == 0) return output_line;

  std::string link_target;
  if (!extract_link_target(current_line, link_position + 6, run.quote, &link_target)) {
    return output_line;
  }
  if (common::position_of(1, link_target, "://") == 0) return output_line;
  return measure_link(link_target, output_line, run);
}

int64_t placeholder_position(const std::string& output_line, const std::string& placeholder) {
  return common::position_of(1, output_line, placeholder);
}

std::string rewrite(const std::string& output_line, int64_t position, const RunValues& run,
                    const std::string& size_text) {
  return common::left_part(output_line, position - 1) + run.size_prefix + size_text +
         run.size_suffix + common::part(output_line, position + common::length(run.placeholder));
}

}  // namespace annotator
