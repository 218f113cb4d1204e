// ftp_probe -- the size of an ftp download, from the FTP client's listing.
#include "annotator/ftp_probe.h"

#include "annotator/ftp_problem.h"
#include "annotator/ftp_split.h"
#include "annotator/ftp_transcript.h"
#include "annotator/link_line.h"
#include "annotator/report_line.h"
#include "annotator/settings.h"
#include "annotator/size_text.h"
#include "common/commands.h"
#include "common/file_table.h"

namespace annotator {

namespace {

constexpr int kWorkFile = 13;
// Links to links are followed this far; a loop of links ends here too.
constexpr int kMostLinkHops = 5;
constexpr const char* kScriptFile = "SIZETAGS.FTP";
constexpr const char* kTranscriptFile = "SIZETAGS.TMP";
// Far longer than any listing or reply line a server sends for one file; a
// longer line keeps its start (the fields) and its end (the name) and loses
// its middle, so a transcript of one endless line is read in bounded memory.
constexpr size_t kTranscriptLineLimit = 1024 * 1024;

void write_script(const FtpLink& link) {
  common::open_file(kScriptFile, common::OpenMode::output, kWorkFile);
  for (const std::string& line : script_lines(link, kFtpPassword)) {
    common::print_line(kWorkFile, line);
  }
  common::close_file(kWorkFile);
}

TranscriptReading read_transcript(const FtpLink& link) {
  TranscriptReader reader(link);
  common::open_file(kTranscriptFile, common::OpenMode::input, kWorkFile);
  std::string line;
  while (!common::at_end(kWorkFile) && common::read_line(kWorkFile, &line, kTranscriptLineLimit) &&
         reader.take_line(line)) {
  }
  common::close_file(kWorkFile);
  return reader.reading();
}

// The transcript goes into the log as it is, so the reader of the log can
// see what the server said.
void copy_transcript_to_log() {
  common::open_file(kTranscriptFile, common::OpenMode::input, kWorkFile);
  common::print_line(kLogFile, "FTP Problem session log:");
  std::string line;
  while (!common::at_end(kWorkFile) && common::read_line(kWorkFile, &line, kTranscriptLineLimit)) {
    common::print_line(kLogFile, line);
  }
  common::close_file(kWorkFile);
}

void report_problem(FtpProblem problem, const std::string& listing_line,
                    std::string_view link_target) {
  std::string console_text = problem_console_text(problem);
  if (problem == FtpProblem::ftp_problem) console_text += listing_line;
  common::print_line(common::kConsole, console_text);
  write_log_line(problem_log_tag(problem), link_target);
  if (problem == FtpProblem::ftp_problem) copy_transcript_to_log();
}

std::string report_size(double size, std::string_view link_target, const std::string& output_line,
                        const RunValues& run) {
  int64_t position = placeholder_position(output_line, run.placeholder);
  // The line holds the placeholder only in another letter case: it stays as
  // it is, and so does the console line.
  if (position == 0) return output_line;
  std::string text = size_text(size);
  print_size_number(size);
  print_size_text(text);
  write_report_line(size, link_target, text, "");
  return rewrite(output_line, position, run, text);
}

}  // namespace

std::string probe_ftp_size(std::string_view link_target, std::string_view request_target,
                           double /*size*/, const std::string& output_line, const RunValues& run) {
  FtpLink link = split_ftp_link(std::string(request_target));
  write_script(link);
  std::string host;
  uint16_t port;
  if (!ftp_server(link.host, &host, &port)) {
    report_problem(FtpProblem::host_not_found, "", link_target);
    return output_line;
  }
  common::run_ftp_client(host, port);
  TranscriptReading reading = read_transcript(link);
  // A symbolic link is measured by what it points at: a listing of that, in
  // a session of its own, until a size or a name that is not a link.
  for (int hop = 0; hop < kMostLinkHops && reading.size == -1 && !reading.link_target.empty();
       ++hop) {
    link = followed_link(link, reading.link_target);
    write_script(link);
    common::run_ftp_client(host, port);
    reading = read_transcript(link);
  }
  if (reading.size != -1) return report_size(reading.size, link_target, output_line, run);
  report_problem(problem_for_reply_state(reading.reply_state), reading.listing_line, link_target);
  return output_line;
}

}  // namespace annotator
