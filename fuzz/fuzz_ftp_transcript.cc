// fuzz_ftp_transcript -- transcript reading of arbitrary transcript bytes.
//
// The input is a link target's text after "ftp://", a NUL byte and the
// transcript; the transcript is taken apart at LF (a CR before it dropped)
// and fed to the reader line by line, as the probe does.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "annotator/ftp_problem.h"
#include "annotator/ftp_split.h"
#include "annotator/ftp_transcript.h"

namespace {

// A listing line names the path or the file as the server knows them.
bool names_the_link(const std::string& line, const annotator::FtpLink& link) {
  auto holds = [&line](const std::string& part) {
    return !part.empty() && line.find(part) != std::string::npos;
  };
  return holds(link.listed_path) || holds(link.listed_name);
}

bool is_trimmed(const std::string& text) {
  return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  if (split == std::string::npos) return 0;
  annotator::FtpLink link = annotator::split_ftp_link("ftp://" + input.substr(0, split));
  annotator::TranscriptReader reader(link);
  bool stopped = false;
  for (size_t start = split + 1; start <= input.size() && !stopped;) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    std::string line = input.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    stopped = !reader.take_line(line);
    start = end + 1;
  }
  const annotator::TranscriptReading& reading = reader.reading();
  // A size does not end the reading: the reply to the client's RETR may
  // still come and tell that the file is not handed out.
  if (!reading.listing_line.empty()) {
    // The SIZE reply names no file; it is taken only after the client's own echo.
    bool size_reply = reading.listing_line.rfind("213 ", 0) == 0;
    if (!size_reply && !names_the_link(reading.listing_line, link)) abort();
    if (!is_trimmed(reading.listing_line)) abort();
  } else if (reading.size != -1) {
    abort();
  }
  annotator::FtpProblem problem = annotator::problem_for_reply_state(reading.reply_state);
  if (problem == annotator::FtpProblem::other_error) abort();  // no such state is ever set
  if (annotator::problem_log_tag(problem).size() < 13) abort();
  return 0;
}
