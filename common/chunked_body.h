// chunked_body -- a body sent in chunks, decoded as it arrives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

/// Decodes a "Transfer-Encoding: chunked" body fed in pieces of any size:
/// hex chunk sizes, chunk extensions and trailer lines are read and dropped,
/// line ends may be CR LF or LF alone. A stream that breaks the form stops
/// being read; what was decoded before stays.
class ChunkedBody {
 public:
  /// Appends the data bytes of `piece` to `*decoded`; with none, only counts them.
  void feed(std::string_view piece, std::string* decoded);

  /// The last chunk and the trailer's empty line have arrived.
  bool complete() const { return state_ == State::done; }
  /// The stream broke the form; nothing after the break was decoded.
  bool malformed() const { return state_ == State::broken; }
  /// Data bytes decoded so far.
  uint64_t decoded_length() const { return decoded_length_; }

 private:
  enum class State { size_line, data, data_end, trailer, done, broken };

  void end_size_line();
  void end_trailer_line();

  State state_ = State::size_line;
  std::string line_;  // the size or trailer line so far, its LF not included
  uint64_t data_left_ = 0;
  bool data_end_cr_ = false;  // the CR after a chunk's data has come
  uint64_t decoded_length_ = 0;
};

/// True when a Transfer-Encoding value ends in the chunked coding.
bool names_chunked(std::string_view transfer_encoding);

}  // namespace common
