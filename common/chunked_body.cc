// chunked_body -- a body sent in chunks, decoded as it arrives.
#include "common/chunked_body.h"

#include <algorithm>

#include "common/text.h"

namespace common {

namespace {

// Far past any size line or trailer a server sends; a longer one is no
// chunk stream, and holding it would let a server grow memory without bound.
constexpr size_t kLongestLine = 16 * 1024;
// 15 hex digits stay below 2^60, so a size never overflows.
constexpr size_t kLongestSize = 15;

std::string_view without_final_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

void ChunkedBody::end_size_line() {
  std::string_view line = without_final_cr(line_);
  // The size, then blanks or tabs before an extension, or nothing.
  size_t digits = 0;
  uint64_t size = 0;
  while (digits < line.size() && hex_value(line[digits]) >= 0) {
    size = size * 16 + static_cast<uint64_t>(hex_value(line[digits]));
    ++digits;
  }
  std::string_view rest = without_blanks_and_tabs(line.substr(digits));
  if (digits == 0 || digits > kLongestSize || (!rest.empty() && rest[0] != ';')) {
    state_ = State::broken;
    return;
  }
  data_left_ = size;
  state_ = size == 0 ? State::trailer : State::data;
  line_.clear();
}

void ChunkedBody::end_trailer_line() {
  if (without_final_cr(line_).empty()) state_ = State::done;
  line_.clear();
}

void ChunkedBody::feed(std::string_view piece, std::string* decoded) {
  size_t at = 0;
  while (at < piece.size() && state_ != State::done && state_ != State::broken) {
    char c = piece[at];
    switch (state_) {
      case State::data: {
        size_t take = static_cast<size_t>(
            std::min<uint64_t>(data_left_, static_cast<uint64_t>(piece.size() - at)));
        if (decoded) decoded->append(piece.data() + at, take);
        decoded_length_ += take;
        data_left_ -= take;
        at += take;
        if (data_left_ == 0) {
          state_ = State::data_end;
          data_end_cr_ = false;
        }
        continue;
      }
      case State::data_end:
        if (c == '\r' && !data_end_cr_) {
          data_end_cr_ = true;
        } else if (c == '\n') {
          state_ = State::size_line;
        } else {
          state_ = State::broken;
        }
        break;
      case State::size_line:
      case State::trailer:
        if (c != '\n') {
          if (line_.size() >= kLongestLine) {
            state_ = State::broken;
            break;
          }
          line_ += c;
        } else if (state_ == State::size_line) {
          end_size_line();
        } else {
          end_trailer_line();
        }
        break;
      case State::done:
      case State::broken:
        break;
    }
    ++at;
  }
}

bool names_chunked(std::string_view transfer_encoding) {
  std::string_view value = without_blanks_and_tabs(transfer_encoding);
  size_t comma = value.rfind(',');
  std::string_view last =
      without_blanks_and_tabs(comma == std::string_view::npos ? value : value.substr(comma + 1));
  return lower_cased(std::string(last)) == "chunked";
}

}  // namespace common
