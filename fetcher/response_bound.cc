// response_bound -- how much of a response is kept: the size limit, the
// header limit, and a HEAD answer's end at its header.
#include "fetcher/response_bound.h"

namespace fetcher {

uint64_t ResponseBound::header_end_in(const char* piece, uint64_t size) {
  static const char kSeparator[] = "\r\n\r\n";
  for (uint64_t at = 0; at < size; ++at) {
    char c = piece[at];
    if (c == kSeparator[separator_matched_]) {
      if (++separator_matched_ == 4) return at + 1;
    } else {
      // Only a CR can start the separator again.
      separator_matched_ = c == '\r' ? 1 : 0;
    }
  }
  return 0;
}

KeptPiece ResponseBound::take(const char* piece, uint64_t size) {
  KeptPiece kept{size, PieceEnd::more};
  if (!header_seen_) {
    uint64_t header_end = header_end_in(piece, size);
    uint64_t header_room = kHeaderLimit - total_;
    if (header_end > 0 && header_end <= header_room) {
      header_seen_ = true;
      if (header_only_) kept = {header_end, PieceEnd::header_done};
    } else if (header_end > 0 || size > header_room) {
      kept = {header_room, PieceEnd::header_limit};
    }
  }
  uint64_t room = size_limit_ - total_;
  if (kept.bytes > room) kept = {room, PieceEnd::size_limit};
  total_ += kept.bytes;
  return kept;
}

}  // namespace fetcher
