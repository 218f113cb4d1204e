// measurement -- what a probe found out about one link, ready to be reported.
//
// A probe measures and returns this record; it never prints, logs or
// rewrites. The report (report.h) turns the record into the console line, the
// log lines and the rewritten page line, the same way for every probe, so a
// link can be measured ahead of its turn and reported in page order.
#pragma once

#include <string>
#include <vector>

namespace annotator {

struct Measurement {
  /// True when the probe found a size; else the failure texts below apply.
  bool has_size = false;
  double size = -1;
  /// "", "*" or "#": which run gave the size (the download run marks it).
  std::string marker;
  /// The response status of the last answer measured; 0 when unknown.
  int status = 0;
  /// The http report shows the number before it looks for the placeholder,
  /// the ftp report only once the placeholder is found.
  bool number_before_placeholder = false;
  /// Failure: the console text after the link target and the 14-character
  /// log tag before it.
  std::string console_text;
  std::string log_tag;
  /// A console line of its own before the result (why nothing was fetched).
  std::string console_notice;
  /// pagefetch could not be found: the report says so once per run.
  bool fetcher_missing = false;
  /// What the fetcher printed on the console while it ran, when it ran
  /// aside; shown after the link target, where it would have appeared.
  std::string fetcher_console;
  /// Log lines after the report line of a size (redirection notices).
  std::vector<std::string> size_log_lines;
  /// Log lines after the failure line (the heading of an FTP problem's
  /// dialogue), then every line of `log_copy_file` (the dialogue itself,
  /// which may be large, so it stays in its file until it is reported).
  std::vector<std::string> failure_log_lines;
  std::string log_copy_file;
};

/// A failure record with its console text and log tag.
Measurement failure(std::string console_text, std::string log_tag);

/// The record as bytes and back, for a probe measured in another process.
std::string encoded(const Measurement& measurement);
bool decoded(const std::string& bytes, Measurement* measurement);

}  // namespace annotator
