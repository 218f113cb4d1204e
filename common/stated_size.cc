// stated_size -- a byte count taken from a server's text, or no size at all.
#include "common/stated_size.h"

#include <cstdint>

#include "common/text.h"

namespace common {

std::optional<double> stated_size(std::string_view token) {
  constexpr uint64_t kExactLimit = uint64_t{1} << 53;
  if (token.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value >= kExactLimit) return std::nullopt;
  }
  return static_cast<double>(value);
}

namespace {

// Past this many digits, leading zeros or not, a length is no length a
// download could reach.
constexpr size_t kLongestLength = 18;

int64_t one_stated_length(std::string_view item) {
  item = without_blanks_and_tabs(item);
  if (item.size() > kLongestLength) return -1;
  std::optional<double> size = stated_size(item);
  return size ? static_cast<int64_t>(*size) : -1;
}

}  // namespace

int64_t stated_length(std::string_view value) {
  int64_t length = -1;
  for (size_t start = 0;;) {
    size_t comma = value.find(',', start);
    int64_t item = one_stated_length(value.substr(start, comma - start));
    if (item < 0 || (start > 0 && item != length)) return -1;
    length = item;
    if (comma == std::string_view::npos) return length;
    start = comma + 1;
  }
}

}  // namespace common
