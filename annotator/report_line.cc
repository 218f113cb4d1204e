// report_line -- the console report and the run log lines of measured links.
#include "annotator/report_line.h"

#include "annotator/run_values.h"
#include "common/clock_text.h"
#include "common/file_table.h"
#include "common/number_text.h"

namespace annotator {

std::string log_stamp() {
  return common::date_text() + " " + common::time_text();
}

void write_log_line(const std::string& tag, std::string_view link_target) {
  // append takes the view as it is, without making a string of it first.
  common::print_line(kLogFile, (log_stamp() + tag).append(link_target));
}

void print_size_number(double size) {
  common::print(common::kConsole, common::printed_number(size) + " ");
}

void print_size_text(const std::string& size_text) {
  common::print_line(common::kConsole, size_text);
}

void write_report_line(double size, std::string_view link_target, const std::string& size_text,
                       const std::string& marker) {
  // The size field stands in the tag's place, so report lines and failure lines share one layout.
  // With marker * and size text 12 the line ends in (*12*); with an empty marker it ends in (12).
  write_log_line(common::thirteen_digit_field(size),
                 std::string(link_target) + " (" + marker + size_text + marker + ")");
}

}  // namespace annotator
