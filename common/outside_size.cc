// outside_size -- a byte count taken from a server's text, or no size at all.
#include "common/outside_size.h"

#include <cstdint>

namespace common {

std::optional<double> outside_size(std::string_view token) {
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

}  // namespace common
