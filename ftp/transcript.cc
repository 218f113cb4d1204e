// transcript -- the FTP client's transcript file: CR LF lines, listings as
// received, and a byte limit.
#include "ftp/transcript.h"

#include <algorithm>

namespace ftp {

namespace {

// Lines and listing pieces all pass through write(), which counts them against the limit, and
// put(), which stops for good at the first failed write. Listing state carries over between
// pieces, so finish_listing() belongs after the last one.
std::string transcript_limit_message(int64_t limit_bytes) {
  return "Mitschrift hat " + std::to_string(limit_bytes) + " Bytes erreicht, Abbruch.";
}

}  // namespace

FtpTranscript::FtpTranscript(platform::FolderWriter* out, int64_t limit_bytes)
    : out_(out), limit_bytes_(limit_bytes) {}

void FtpTranscript::put(const std::string& bytes) {
  if (!write_failed_ && !out_->write(bytes)) write_failed_ = true;
}

void FtpTranscript::write(const std::string& bytes) {
  if (full_ || write_failed_ || bytes.empty()) return;
  size_t room = static_cast<size_t>(limit_bytes_ - written_);
  size_t take = std::min(room, bytes.size());
  put(bytes.substr(0, take));
  written_ += static_cast<int64_t>(take);
  if (take > 0) at_line_start_ = bytes[take - 1] == '\n';
  // Filling the limit exactly leaves full_ unset; the next non-empty write then takes 0 bytes and
  // closes the transcript.
  if (take == bytes.size()) return;
  // Goes through put(), so the closing line is not counted and lands beyond the limit.
  put((at_line_start_ ? "" : "\r\n") + transcript_limit_message(limit_bytes_) + "\r\n");
  full_ = true;
}

void FtpTranscript::line(const std::string& text) {
  write(text + "\r\n");
}

void FtpTranscript::listing_bytes(const std::string& bytes) {
  std::string lines;
  lines.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    if (c == '\n') {
      lines += "\r\n";
      cr_pending_ = line_open_ = false;
      continue;
    }
    // A CR is held until the next byte, even across calls: "a\r" then "\nb" gives "a\r\nb", not a
    // doubled CR.
    if (cr_pending_) lines += '\r';
    cr_pending_ = c == '\r';
    if (!cr_pending_) lines += c;
    line_open_ = true;
  }
  write(lines);
}

void FtpTranscript::finish_listing() {
  if (line_open_) write("\r\n");
  cr_pending_ = line_open_ = false;
}

}  // namespace ftp
