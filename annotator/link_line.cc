// link_line -- finds the link of a placeholder line, sends it to a size
// probe, and puts the size text in place of the placeholder.
#include "annotator/link_line.h"

#include <optional>
#include <utility>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "annotator/link_target.h"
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

// The console shows and the log keeps the target as the page writes it; what
// is requested is its request form. Nothing when the line stays unchanged
// without a probe, so a huge line is not copied for it.
std::optional<std::string> measure_link(std::string_view link_target,
                                        const std::string& output_line, const RunValues& run) {
  double size = -1;
  common::print(kConsole, std::string(link_target));
  std::string storage;
  std::string_view request = request_form(link_target, &storage);
  if (starts_ignoring_case(link_target, "http://") ||
      starts_ignoring_case(link_target, "https://")) {
    return probe_http_size(link_target, request, size, output_line, run);
  }
  std::string scheme =
      common::lower_cased(std::string(link_target.substr(0, link_target.find("://"))));
  if (scheme == "ftp") return probe_ftp_size(link_target, request, size, output_line, run);
  report_unsupported_scheme(scheme, link_target);
  return std::nullopt;
}

}  // namespace

std::string process_line(std::string current_line, const RunValues& run) {
  int64_t placeholder_hit = common::position_of_ignoring_case(1, current_line, run.placeholder);
  std::string_view link_target;
  if (placeholder_hit == 0 || !find_absolute_target(current_line, &link_target)) {
    return current_line;
  }
  std::optional<std::string> measured = measure_link(link_target, current_line, run);
  if (measured) return std::move(*measured);
  return current_line;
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
