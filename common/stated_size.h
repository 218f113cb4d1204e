// stated_size -- a byte count taken from a server's text, or no size at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

/// The size a server states in `token`: digits only (no sign, point or
/// exponent), below 2^53 so the double holds it exactly. Anything else is no
/// size, so a lie or a typo can never reach the page as a number.
std::optional<double> stated_size(std::string_view token);

/// The length a Content-Length value states: one size as above, at most 18
/// digits, between blanks and tabs; a list of one size repeated ("42, 42")
/// is that size, as a line repeated is. -1 for any other value.
int64_t stated_length(std::string_view value);

}  // namespace common
