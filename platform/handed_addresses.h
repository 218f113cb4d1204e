// handed_addresses -- a host's addresses looked up once by sizetags and
// handed to each pagefetch run for that host in its environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"

namespace platform {

/// The variable's name; its value is the host and its addresses, each after
/// one blank: "files.example 192.0.2.1 2001:db8::1".
inline constexpr const char* kHandedAddressesVariable = "SIZETAGS_HOST_ADDRESSES";

/// The longest value taken; a longer one is not handed, and not read.
inline constexpr size_t kLongestHandedAddresses = 4096;

/// The environment entry ("NAME=value") that hands `addresses` of `host`
/// on; empty when there is nothing that a child could use exactly as its
/// own lookup would give it (no address, an address with a zone, a name
/// with a blank or a control byte, too long a value).
std::string handed_addresses_entry(const std::string& host,
                                   const std::vector<NetworkAddress>& addresses);

/// The addresses of `host` in a variable's value: nothing unless the value
/// names exactly `host` and every address is written as the entry above
/// writes it.
std::optional<std::vector<NetworkAddress>> read_handed_addresses(std::string_view value,
                                                                 const std::string& host);

/// What resolve_host gives, taken from the environment when the parent that
/// started this process (and named itself in SIZETAGS_PARENT_PID) handed
/// the addresses of exactly this host; looked up as resolve_host does for
/// any other host, when run otherwise, or when the variable is malformed.
std::vector<NetworkAddress> resolve_host_once_per_run(const std::string& host, Deadline deadline);

}  // namespace platform
