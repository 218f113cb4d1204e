// response_bound -- how much of a response is kept: the size limit, the
// header limit, and a HEAD answer's end at its header.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fetcher {

/// Longest header, its CR LF CR LF included. A real header is a few KiB;
/// past this a server is sending something else and only the size limit
/// would stop it.
constexpr uint64_t kHeaderLimit = 1024 * 1024;

enum class PieceEnd {
  more,          // the download goes on
  header_done,   // a HEAD answer has its whole header
  size_limit,    // the response reached the size limit
  header_limit,  // the header reached kHeaderLimit without its end
};

struct KeptPiece {
  uint64_t bytes = 0;  // from the start of the piece
  PieceEnd end = PieceEnd::more;
};

/// Follows a response as it arrives in pieces.
class ResponseBound {
 public:
  ResponseBound(uint64_t size_limit, bool header_only)
      : size_limit_(size_limit), header_only_(header_only) {}

  /// How much of the next piece is kept, and whether the download ends with it.
  KeptPiece take(const char* piece, uint64_t size);

  /// The bytes kept so far.
  uint64_t total() const { return total_; }

 private:
  // Bytes of the piece up to and including the separator's last byte when
  // the separator completes in it, else 0.
  uint64_t header_end_in(const char* piece, uint64_t size);

  uint64_t size_limit_;
  bool header_only_;
  uint64_t total_ = 0;
  bool header_seen_ = false;
  int separator_matched_ = 0;  // bytes of CR LF CR LF matched at the end so far
};

}  // namespace fetcher
