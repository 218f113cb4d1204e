// ftp_probe -- the size of an ftp download, from the FTP client's listing.
#include "annotator/ftp_probe.h"

#include <string>
#include <vector>

#include "annotator/file_numbers.h"
#include "annotator/ftp_problem.h"
#include "annotator/ftp_split.h"
#include "annotator/ftp_transcript.h"
#include "annotator/settings.h"
#include "common/exchange_files.h"
#include "common/file_table.h"

namespace annotator {

namespace {

// Links to links are followed this far; a loop of links ends here too.
constexpr int kMostLinkHops = 5;
constexpr const char* kScriptFile = common::kFtpScriptFileName;
constexpr const char* kTranscriptFile = common::kFtpTranscriptFileName;
// Far longer than any listing or reply line a server sends for one file; a
// longer line keeps its start (the fields) and its end (the name) and loses
// its middle, so a transcript of one endless line is read in bounded memory.
constexpr size_t kTranscriptLineLimit = 1024 * 1024;

void write_script(const FtpLink& link) {
  common::open_file(kScriptFile, common::OpenMode::output, kFtpWorkFile);
  for (const std::string& line : script_lines(link, kFtpPassword)) {
    common::print_line(kFtpWorkFile, line);
  }
  common::close_file(kFtpWorkFile);
}

TranscriptReading read_transcript(const FtpLink& link) {
  TranscriptReader reader(link);
  common::open_file(kTranscriptFile, common::OpenMode::input, kFtpWorkFile);
  std::string line;
  while (!common::at_end(kFtpWorkFile) &&
         common::read_line(kFtpWorkFile, &line, kTranscriptLineLimit) && reader.take_line(line)) {
  }
  common::close_file(kFtpWorkFile);
  return reader.reading();
}

Measurement problem(FtpProblem problem, const std::string& listing_line) {
  std::string console_text = problem_console_text(problem);
  if (problem == FtpProblem::ftp_problem) console_text += listing_line;
  Measurement measurement = failure(console_text, problem_log_tag(problem));
  // The transcript goes into the log as it is, so the reader of the log can
  // see what the server said.
  if (problem == FtpProblem::ftp_problem) {
    measurement.failure_log_lines = {"FTP Problem session log:"};
    measurement.log_copy_file = kTranscriptFile;
  }
  return measurement;
}

Measurement sized(double size) {
  Measurement measurement;
  measurement.has_size = true;
  measurement.size = size;
  return measurement;
}

}  // namespace

Measurement measure_ftp(std::string_view request_target, ProbeRunner& runner) {
  FtpLink link = split_ftp_link(std::string(request_target));
  write_script(link);
  std::string host;
  uint16_t port;
  if (!ftp_server(link.host, &host, &port)) return problem(FtpProblem::host_not_found, "");
  runner.run_ftp_client(host, port);
  TranscriptReading reading = read_transcript(link);
  // A symbolic link is measured by what it points at: a listing of that, in
  // a session of its own, until a size or a name that is not a link.
  for (int hop = 0; hop < kMostLinkHops && reading.size == -1 && !reading.link_target.empty();
       ++hop) {
    link = followed_link(link, reading.link_target);
    write_script(link);
    runner.run_ftp_client(host, port);
    reading = read_transcript(link);
  }
  if (reading.size != -1) return sized(reading.size);
  return problem(problem_for_reply_state(reading.reply_state), reading.listing_line);
}

}  // namespace annotator
