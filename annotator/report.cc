// report -- a link's measurement on the console, in the log and in its line.
#include "annotator/report.h"

#include <memory>

#include "annotator/file_numbers.h"
#include "annotator/http_probe.h"
#include "annotator/machine_fault.h"
#include "annotator/report_line.h"
#include "annotator/size_text.h"
#include "common/file_lines.h"
#include "common/file_table.h"
#include "common/text.h"
#include "platform/console.h"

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

void copy_lines_to_log(platform::Folder* folder, const std::string& name) {
  std::unique_ptr<platform::FolderReader> reader =
      folder ? folder->open_for_reading(name) : nullptr;
  if (!reader) return;
  common::FileLines lines(*reader);
  std::string line;
  while (!lines.at_end()) {
    lines.read_line(&line, kCopiedLineLimit);
    common::print_line(kLogFile, line);
  }
}

struct FailureTexts {
  std::string console_text;  // after the link target
  std::string log_tag;       // 14 characters between the stamp and the target
};

FailureTexts http_failure_texts(const Measurement& measurement) {
  std::string digits = std::to_string(measurement.status);
  switch (measurement.outcome) {
    case Outcome::not_found:
      return {" not found", "    not found "};
    case Outcome::not_found_sized:
      return {" not existent", "    Error 404 "};
    case Outcome::failure_status:
      return {" Error " + digits, "    Error " + digits + " "};
    case Outcome::no_usable_size:
      // The console's code page is Latin-1: \xf6 is o-umlaut, \xdf sharp s.
      return {
          " keine verwendbare Gr\xf6\xdf"
          "e",
          "      no size "};
    default:
      // The tag stays: the log's reason line tells the causes apart.
      if (measurement.network_failure == NetworkFailure::time_limit) {
        return {" Server hat nicht rechtzeitig geantwortet", " not existent "};
      }
      return {" not existent", " not existent "};
  }
}

FailureTexts ftp_failure_texts(const Measurement& measurement) {
  std::string console_text = problem_console_text(measurement.ftp_problem);
  if (measurement.ftp_problem == FtpProblem::ftp_problem) console_text += measurement.listing_line;
  return {console_text, problem_log_tag(measurement.ftp_problem)};
}

// No statement about the link: the machine's reason, in one line each.
void report_unmeasured(const Measurement& measurement, std::string_view link_target) {
  std::string why = machine_fault_text(measurement.fault);
  common::print_line(kConsole, " nicht gemessen: " + why + ".");
  write_log_line(kUnmeasuredLogTag, std::string(link_target) + " (" + why + ")");
}

// Why an answer gave no size, for the reader of the log.
std::string size_problem_text(const Measurement& measurement) {
  switch (measurement.size_problem) {
    case SizeProblem::no_body:
      return "a " + std::to_string(measurement.status) + " answer carries no file";
    case SizeProblem::chunks_broken:
      return "the chunked body is cut off or broken";
    case SizeProblem::unknown_total:
      return "the partial answer names no usable total";
    case SizeProblem::totals_disagree:
      return "the Content-Range lines name different totals";
    case SizeProblem::empty_download:
      return "the download got an empty answer";
    case SizeProblem::endless_refresh:
      return "the page refreshes on past five redirections";
    case SizeProblem::none:
      break;
  }
  return "";
}

// Why no answer came, as pagefetch told it, for the reader of the log.
std::string network_failure_text(const Measurement& measurement) {
  const std::string& reason = measurement.failure_reason;
  switch (measurement.network_failure) {
    case NetworkFailure::unknown_host:
      return "unknown host";
    case NetworkFailure::no_connection:
      return "no connection (" + reason + ")";
    case NetworkFailure::secure:
      return "secure connection failed: " + reason;
    case NetworkFailure::time_limit:
      return "no answer within the " + reason;
    case NetworkFailure::other:
      return reason;
    case NetworkFailure::none:
      break;
  }
  return "";
}

// The reason of a failure, on a line of its own after the link's line.
void log_reason(const std::string& reason) {
  if (!reason.empty()) common::print_line(kLogFile, common::blanks(20) + "Reason: " + reason);
}

void report_failure(const Measurement& measurement, std::string_view link_target) {
  if (measurement.outcome == Outcome::unmeasured)
    return report_unmeasured(measurement, link_target);
  if (measurement.fetcher_missing) report_missing_fetcher();
  if (measurement.target_too_long) {
    common::print_line(kConsole, " Linkziel zu lang zum Abrufen (mehr als 128 KB).");
  }
  FailureTexts texts = measurement.kind == ProbeKind::http ? http_failure_texts(measurement)
                                                           : ftp_failure_texts(measurement);
  common::print_line(kConsole, texts.console_text);
  write_log_line(texts.log_tag, link_target);
  if (measurement.outcome == Outcome::no_usable_size) log_reason(size_problem_text(measurement));
  if (measurement.outcome == Outcome::no_answer) log_reason(network_failure_text(measurement));
  // The dialogue goes into the log as it is, so the reader of the log can
  // see what the server said.
  if (measurement.kind == ProbeKind::ftp && measurement.ftp_problem == FtpProblem::ftp_problem) {
    common::print_line(kLogFile, "FTP Problem session log:");
    copy_lines_to_log(measurement.files.get(), measurement.transcript_file);
  }
}

std::string marker_of(SizeSource source) {
  if (source == SizeSource::download_after_ok) return "*";
  if (source == SizeSource::download_after_other) return "#";
  return "";
}

// The http report shows the number before it looks for the placeholder, the
// ftp report only once the placeholder is found.
std::optional<std::string> report_size(const Measurement& measurement, std::string_view link_target,
                                       bool placed) {
  bool number_first = measurement.kind == ProbeKind::http;
  if (number_first) print_size_number(measurement.size);
  // The line holds the placeholder only in another letter case: it stays as
  // it is, and nothing more is said of the link.
  settle_first_response(measurement, placed);
  if (!placed) return std::nullopt;
  std::string text = size_text(measurement.size);
  if (!number_first) print_size_number(measurement.size);
  print_size_text(text);
  write_report_line(measurement.size, link_target, text, marker_of(measurement.source));
  for (const std::string& location : measurement.redirections) {
    common::print_line(kLogFile, common::blanks(20) + "Redirection!" + location);
  }
  return text;
}

}  // namespace

std::optional<std::string> report_measurement(const Measurement& measurement,
                                              std::string_view link_target, bool placed) {
  // pagefetch's own bytes, as they reach the console when it runs in turn.
  platform::console_write_as_is(measurement.fetcher_console);
  if (measurement.outcome == Outcome::sized) return report_size(measurement, link_target, placed);
  report_failure(measurement, link_target);
  return std::nullopt;
}

}  // namespace annotator
