// response_bound -- how much of a response is kept: the size limit, the
// header limit, a HEAD answer's end at its header, and the end of a body
// whose length the header states.
#include "fetcher/response_bound.h"

#include <algorithm>

#include "common/stated_size.h"
#include "fetcher/header_scan.h"

namespace fetcher {

namespace {

// The status code of "HTTP/x.y ddd"; 0 for another first line.
int status_of(const std::string& first_line) {
  if (first_line.compare(0, 5, "HTTP/") != 0) return 0;
  size_t blank = first_line.find(' ');
  if (blank == std::string::npos || first_line.size() < blank + 4) return 0;
  int code = 0;
  for (size_t i = blank + 1; i < blank + 4; ++i) {
    if (first_line[i] < '0' || first_line[i] > '9') return 0;
    code = code * 10 + (first_line[i] - '0');
  }
  return code;
}

// The header's lines after its status line, CR LF or LF ended, until
// `take` returns false.
template <typename Take>
void for_each_header_line(const std::string& header, Take take) {
  size_t end = header.find('\n');
  while (end != std::string::npos && end + 1 < header.size()) {
    size_t start = end + 1;
    end = header.find('\n', start);
    std::string line = header.substr(start, end == std::string::npos ? end : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!take(line)) return;
  }
}

bool has_no_body(int status) {
  return status == 204 || status == 205 || status == 304;
}

int final_status(const std::string& header) {
  int status = status_of(header.substr(0, header.find('\n')));
  // A 1xx is followed by another header, a 204, 205 or 304 has no body
  // whatever it says.
  return status < 200 || status > 599 || has_no_body(status) ? 0 : status;
}

}  // namespace

bool has_chunked_body(const std::string& header) {
  if (final_status(header) == 0) return false;
  bool chunked = false;
  for_each_header_line(header, [&](const std::string& line) {
    std::string value;
    if (header_value(line, "transfer-encoding", &value)) chunked = common::names_chunked(value);
    return true;
  });
  return chunked;
}

int64_t stated_body_length(const std::string& header) {
  if (final_status(header) == 0) return -1;
  int64_t length = -1;
  bool named = true;
  for_each_header_line(header, [&](const std::string& line) {
    std::string value;
    if (header_value(line, "transfer-encoding", &value)) return named = false;
    if (!header_value(line, "content-length", &value)) return true;
    int64_t stated = common::stated_length(value);
    // Lengths that disagree name no body: the download runs to the close.
    if (stated < 0 || (length >= 0 && stated != length)) return named = false;
    length = stated;
    return true;
  });
  return named ? length : -1;
}

// CR LF CR LF ends a header, and so does LF LF: older servers and scripts
// end their lines with LF alone.
uint64_t ResponseBound::header_end_in(const char* piece, uint64_t size) {
  static const char kSeparator[] = "\r\n\r\n";
  for (uint64_t at = 0; at < size; ++at) {
    char c = piece[at];
    if (c == '\n' && last_was_lf_) return at + 1;
    last_was_lf_ = c == '\n';
    if (c == kSeparator[separator_matched_]) {
      if (++separator_matched_ == 4) return at + 1;
    } else {
      // Only a CR can start the separator again.
      separator_matched_ = c == '\r' ? 1 : 0;
    }
  }
  return 0;
}

void ResponseBound::keep_header_bytes(const char* bytes, uint64_t size) {
  uint64_t room = kHeaderLimit - std::min<uint64_t>(header_.size(), kHeaderLimit);
  header_.append(bytes, static_cast<size_t>(std::min(size, room)));
}

// A 103 Early Hints or 100 Continue goes before the answer itself: its
// header is stored with the rest, but the final answer's header decides.
uint64_t ResponseBound::final_header_end_in(const char* piece, uint64_t size) {
  for (uint64_t from = 0; from < size;) {
    uint64_t end = header_end_in(piece + from, size - from);
    keep_header_bytes(piece + from, end > 0 ? end : size - from);
    if (end == 0) return 0;
    int status = status_of(header_.substr(0, header_.find('\n')));
    if (status < 100 || status > 199) return from + end;
    header_.clear();
    separator_matched_ = 0;
    last_was_lf_ = false;
    from += end;
  }
  return 0;
}

// The length the body has, once the header is complete, so that a server
// that keeps the connection open is not waited for.
void ResponseBound::start_body(const char* rest, uint64_t size, uint64_t header_total) {
  int64_t body = has_no_body(status_of(header_.substr(0, header_.find('\n'))))
                     ? 0
                     : stated_body_length(header_);
  if (body >= 0) complete_total_ = header_total + static_cast<uint64_t>(body);
  chunked_ = has_chunked_body(header_);
  header_.clear();
  header_.shrink_to_fit();
  if (chunked_) chunks_.feed(std::string_view(rest, size), nullptr);
}

KeptPiece ResponseBound::take(const char* piece, uint64_t size) {
  KeptPiece kept{size, PieceEnd::more};
  bool in_body = header_seen_;
  if (!header_seen_) {
    uint64_t header_end = final_header_end_in(piece, size);
    uint64_t header_room = kHeaderLimit - total_;
    if (header_end > 0 && header_end <= header_room) {
      header_seen_ = true;
      if (header_only_) {
        kept = {header_end, PieceEnd::header_done};
      } else {
        start_body(piece + header_end, size - header_end, total_ + header_end);
      }
    } else if (header_end > 0 || size > header_room) {
      kept = {header_room, PieceEnd::header_limit};
    }
  }
  uint64_t room = size_limit_ - total_;
  if (kept.bytes > room) kept = {room, PieceEnd::size_limit};
  total_ += kept.bytes;
  // A chunked body ends with its last chunk, though the connection stays open.
  if (chunked_ && in_body && !chunks_.complete()) {
    chunks_.feed(std::string_view(piece, kept.bytes), nullptr);
  }
  if (chunked_ && chunks_.complete() && kept.end == PieceEnd::more) kept.end = PieceEnd::body_done;
  if (complete_total_ > 0 && kept.end == PieceEnd::more && total_ >= complete_total_)
    kept.end = PieceEnd::body_done;
  return kept;
}

}  // namespace fetcher
