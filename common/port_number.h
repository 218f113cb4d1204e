// port_number -- the port a host text's digits spell.
#pragma once

#include <cstdint>
#include <string_view>

namespace common {

/// The port `digits` spells: 1 to 5 decimal digits (leading zeros allowed)
/// for a value from 1 to 65535; 0 when they spell none.
uint16_t port_number(std::string_view digits);

}  // namespace common
