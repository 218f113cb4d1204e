// ftp_transcript -- reading the size, or the reason there is none, from the
// FTP client's transcript.
#include "annotator/ftp_transcript.h"

#include <optional>

#include "annotator/ftp_listing.h"
#include "common/stated_size.h"
#include "common/text.h"
#include "ftp/transcript_markers.h"

namespace annotator {

namespace {

bool contains(const std::string& text, const std::string& pattern) {
  return common::position_of(1, text, pattern) > 0;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool is_server_reply(const std::string& line) {
  return line.size() >= 4 && is_digit(line[0]) && is_digit(line[1]) && is_digit(line[2]) &&
         (line[3] == ' ' || line[3] == '-');
}

bool TranscriptReader::take_line(const std::string& line) {
  std::string trimmed = common::trimmed(line);
  if (retrieval_mode_) return take_retrieval_line(trimmed);
  if (listing_mode_ && common::starts_with(trimmed, ftp::kRetrieveEcho)) {
    retrieval_mode_ = true;
    return true;
  }
  // Past a size, no later line may change it.
  if (sized_) return true;
  if (listing_mode_) {
    sized_ = !take_listing_line(trimmed);
    return true;
  }
  take_reply_line(trimmed);
  return true;
}

// The first reply to the client's RETR: a preliminary one hands the file
// out, a 4xx or 5xx refuses it.
bool TranscriptReader::take_retrieval_line(const std::string& line) {
  if (!is_server_reply(line)) return true;
  reading_.refused_to_hand_out = line[0] == '4' || line[0] == '5';
  return false;
}

void TranscriptReader::take_reply_line(const std::string& line) {
  if (!greeted_ && is_server_reply(line)) {
    greeted_ = true;
    reading_.greeting_later = common::starts_with(line, "421");
  }
  if (common::starts_with(line, ftp::kListingEcho)) listing_mode_ = true;
  if (common::starts_with(line, "530 ")) reading_.reply_state = ReplyState::not_logged_in;
  if (common::starts_with(line, ftp::kHostNotFound))
    reading_.reply_state = ReplyState::host_not_found;
  if (common::starts_with(line, ftp::kNoConnection))
    reading_.reply_state = ReplyState::no_connection;
  if (common::starts_with(line, "230 ")) reading_.reply_state = ReplyState::logged_in;
}

// The reply to the client's own SIZE question, asked when the listing named
// no file: "213 " and the size in bytes.
bool TranscriptReader::take_size_reply(const std::string& line) {
  if (!common::starts_with(line, "213 ")) return true;
  std::optional<double> size = common::stated_size(common::trimmed(common::part(line, 5)));
  size_mode_ = false;
  if (!size || reading_.size != -1) return true;
  reading_.size = *size;
  reading_.listing_line = line;
  return *size <= 0;
}

bool TranscriptReader::take_listing_line(const std::string& line) {
  if (size_mode_) return take_size_reply(line);
  if (common::starts_with(line, ftp::kSizeEcho)) {
    size_mode_ = true;
    return true;
  }
  // A missing-file reply names the path too, and so may the server's text
  // around a reply; read as a listing either would report a size for a file
  // that does not exist.
  if (is_server_reply(line) || common::starts_with(line, ftp::kServerTextMark)) return true;
  if (!contains(line, link_.listed_path) && !contains(line, link_.listed_name)) return true;
  ListingEntry entry = read_listing_line(line);
  if (entry.kind == ListingKind::link && reading_.link_target.empty()) {
    reading_.link_target = entry.link_target;
  }
  if (entry.kind != ListingKind::file) return true;
  reading_.listing_line = line;
  reading_.size = entry.size;
  return reading_.size <= 0;
}

}  // namespace annotator
