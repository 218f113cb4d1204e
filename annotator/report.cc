// report -- a link's measurement on the console, in the log and in its line.
#include "annotator/report.h"

#include "annotator/file_numbers.h"
#include "annotator/link_line.h"
#include "annotator/report_line.h"
#include "annotator/size_text.h"
#include "common/file_table.h"

namespace annotator {

namespace {

using common::kConsole;

// Said once per run, at the first link that needed it.
void report_missing_fetcher() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  common::print_line(kConsole,
                     " pagefetch nicht gefunden: http- und https-Links werden nicht gemessen.");
}

// Far longer than any line a server sends for one file; a longer line keeps
// its start and its end, so an endless line is copied in bounded memory.
constexpr size_t kCopiedLineLimit = 1024 * 1024;

void copy_lines_to_log(const std::string& name) {
  common::open_file(name, common::OpenMode::input, kFtpWorkFile);
  std::string line;
  while (!common::at_end(kFtpWorkFile) &&
         common::read_line(kFtpWorkFile, &line, kCopiedLineLimit)) {
    common::print_line(kLogFile, line);
  }
  common::close_file(kFtpWorkFile);
}

void report_failure(const Measurement& measurement, std::string_view link_target) {
  if (measurement.fetcher_missing) report_missing_fetcher();
  if (!measurement.console_notice.empty()) {
    common::print_line(kConsole, measurement.console_notice);
  }
  common::print_line(kConsole, measurement.console_text);
  write_log_line(measurement.log_tag, link_target);
  for (const std::string& line : measurement.failure_log_lines) {
    common::print_line(kLogFile, line);
  }
  if (!measurement.log_copy_file.empty()) copy_lines_to_log(measurement.log_copy_file);
}

std::optional<std::string> report_size(const Measurement& measurement, std::string_view link_target,
                                       const std::string& output_line, const RunValues& run) {
  if (measurement.number_before_placeholder) print_size_number(measurement.size);
  int64_t position = placeholder_position(output_line, run.placeholder);
  // The line holds the placeholder only in another letter case: it stays as
  // it is, and nothing more is said of the link.
  if (position == 0) return std::nullopt;
  std::string text = size_text(measurement.size);
  if (!measurement.number_before_placeholder) print_size_number(measurement.size);
  print_size_text(text);
  write_report_line(measurement.size, link_target, text, measurement.marker);
  std::string rewritten = rewrite(output_line, position, run, text);
  for (const std::string& line : measurement.size_log_lines) common::print_line(kLogFile, line);
  return rewritten;
}

}  // namespace

std::optional<std::string> report_measurement(const Measurement& measurement,
                                              std::string_view link_target,
                                              const std::string& output_line,
                                              const RunValues& run) {
  common::print(kConsole, measurement.fetcher_console);
  if (measurement.has_size) return report_size(measurement, link_target, output_line, run);
  report_failure(measurement, link_target);
  return std::nullopt;
}

}  // namespace annotator
