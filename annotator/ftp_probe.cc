// ftp_probe -- the size of an ftp download, from the FTP client's listing.
#include "annotator/ftp_probe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "annotator/ftp_problem.h"
#include "annotator/ftp_split.h"
#include "annotator/ftp_transcript.h"
#include "annotator/host_identity.h"
#include "annotator/settings.h"
#include "common/exchange_files.h"
#include "common/file_lines.h"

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
// A server that takes no session for now is asked again after this when no
// other session of the run to it could end first, then after twice as long.
constexpr uint64_t kFirstBackOffMs = 1000;

// A script that cannot be written still has the client run; it then
// reports that it could not read one.
void write_script(platform::Folder& folder, const FtpLink& link) {
  std::string script;
  for (const std::string& line : script_lines(link, kFtpPassword)) script += line + "\r\n";
  platform::write_whole_file(folder, kScriptFile, script);
}

TranscriptReading read_transcript(platform::Folder& folder, const FtpLink& link) {
  TranscriptReader reader(link);
  std::unique_ptr<platform::FolderReader> transcript = folder.open_for_reading(kTranscriptFile);
  if (!transcript) return reader.reading();
  common::FileLines lines(*transcript);
  std::string line;
  while (!lines.at_end()) {
    lines.read_line(&line, kTranscriptLineLimit);
    if (!reader.take_line(line)) break;
  }
  return reader.reading();
}

Measurement problem(FtpProblem problem, const std::string& listing_line) {
  Measurement measurement;
  measurement.kind = ProbeKind::ftp;
  measurement.outcome = Outcome::ftp_problem;
  measurement.ftp_problem = problem;
  if (problem == FtpProblem::ftp_problem) {
    measurement.listing_line = listing_line;
    measurement.transcript_file = kTranscriptFile;
  }
  return measurement;
}

Measurement sized(double size) {
  Measurement measurement;
  measurement.kind = ProbeKind::ftp;
  measurement.outcome = Outcome::sized;
  measurement.size = size;
  return measurement;
}

// One session for `link`, and another each time the server's greeting says
// "later" (421), as long as the run grants it the wait for room.
TranscriptReading run_session(platform::Folder& folder, const FtpLink& link,
                              const std::string& identity, const std::string& host, uint16_t port,
                              ProbeRunner& runner) {
  write_script(folder, link);
  runner.run_ftp_client(folder, host, port);
  TranscriptReading reading = read_transcript(folder, link);
  for (uint64_t back_off_ms = kFirstBackOffMs; reading.greeting_later; back_off_ms *= 2) {
    if (!runner.wait_for_ftp_room(identity, back_off_ms)) break;
    runner.run_ftp_client(folder, host, port);
    reading = read_transcript(folder, link);
  }
  return reading;
}

}  // namespace

Measurement measure_ftp(std::string_view request_target, platform::Folder& folder,
                        ProbeRunner& runner) {
  FtpLink link = split_ftp_link(std::string(request_target));
  // The transcript left is this link's own or none: a link whose client
  // never runs must not leave, or be reported from, an earlier link's.
  folder.remove(kTranscriptFile);
  std::string host;
  uint16_t port;
  if (!ftp_server(link.host, &host, &port)) {
    write_script(folder, link);
    return problem(FtpProblem::host_not_found, "");
  }
  std::string identity = host_identity(request_target);
  TranscriptReading reading = run_session(folder, link, identity, host, port, runner);
  // A symbolic link is measured by what it points at: a listing of that, in
  // a session of its own, until a size or a name that is not a link.
  for (int hop = 0; hop < kMostLinkHops && reading.size == -1 && !reading.link_target.empty();
       ++hop) {
    link = followed_link(link, reading.link_target);
    reading = run_session(folder, link, identity, host, port, runner);
  }
  if (reading.size != -1 && reading.refused_to_hand_out) {
    return problem(FtpProblem::no_access, reading.listing_line);
  }
  if (reading.size != -1) return sized(reading.size);
  return problem(problem_for_reply_state(reading.reply_state), reading.listing_line);
}

}  // namespace annotator
