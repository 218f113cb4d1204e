// network -- starting the network layer, IPv4 host resolution, error numbers.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Prepares the process for sockets: a peer that hangs up must show as a
/// failed send, not end the program. False when that cannot be arranged.
bool start_network();

/// The IPv4 address of `host` in network byte order: a dotted address is
/// taken as it is, anything else is looked up by name. 0 when it cannot be
/// resolved (0.0.0.0 therefore counts as unresolved).
uint32_t resolve_ipv4(const std::string& host);

/// The error number reported for a socket error: the numbering users know
/// from the program's reports (10061 for a refused connection, 10060 for a
/// timeout); numbers without such a counterpart are given as they are.
int socket_error_number(int native_error);

}  // namespace platform
