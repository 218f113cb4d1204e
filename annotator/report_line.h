// report_line -- the console report and the run log lines of measured links.
#pragma once

#include <string>
#include <string_view>

namespace annotator {

/// Date text, a blank and time text: how every report line of the log starts.
std::string log_stamp();

/// Writes stamp + tag + link target as one log line (the tags are 14
/// characters wide, so every link target starts in the same column).
void write_log_line(const std::string& tag, std::string_view link_target);

/// Prints the printed number of the size and one blank, no line end.
void print_size_number(double size);

/// Prints the size text and a line end, finishing the console report.
void print_size_text(const std::string& size_text);

/// Stamp, the size in the thirteen-digit field, the link target, and the
/// size text in parentheses between two markers ("", "*" or "#").
void write_report_line(double size, std::string_view link_target, const std::string& size_text,
                       const std::string& marker);

}  // namespace annotator
