// response_bound -- how much of a response is kept: the size limit, the
// header limit, a HEAD answer's end at its header, and the end of a body
// whose length the header states.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/chunked_body.h"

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
  body_done,     // the body has all the bytes its Content-Length names, or its last chunk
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

  /// How much of the next piece is kept, and whether the download ends with
  /// it. A piece that completes the stated body is kept whole: a server
  /// that sends more in it still has that stored, as before.
  KeptPiece take(const char* piece, uint64_t size);

  /// The bytes kept so far.
  uint64_t total() const { return total_; }

 private:
  // Bytes of the piece up to and including the separator's last byte when
  // the separator completes in it, else 0.
  uint64_t header_end_in(const char* piece, uint64_t size);
  // The same for the final answer's header: interim (1xx) answers before it
  // are passed over.
  uint64_t final_header_end_in(const char* piece, uint64_t size);
  void keep_header_bytes(const char* bytes, uint64_t size);
  void start_body(const char* rest, uint64_t size, uint64_t header_total);

  uint64_t size_limit_;
  bool header_only_;
  uint64_t total_ = 0;
  bool header_seen_ = false;
  int separator_matched_ = 0;    // bytes of CR LF CR LF matched at the end so far
  bool last_was_lf_ = false;     // the byte before was an LF
  std::string header_;           // the current answer's header bytes so far, until its end
  uint64_t complete_total_ = 0;  // header and stated body; 0 when no length is stated
  bool chunked_ = false;         // the body comes in chunks, followed to their end
  common::ChunkedBody chunks_;
};

/// True when a complete header announces a chunked body.
bool has_chunked_body(const std::string& header);

/// The body length a complete header (its CR LF CR LF or LF LF included,
/// its lines CR LF or LF ended) states: its
/// Content-Length lines, all the same plain whole number, in a final answer
/// (2xx to 5xx) without a Transfer-Encoding; below 0 when it states none.
int64_t stated_body_length(const std::string& header);

}  // namespace fetcher
