// network -- starting the network layer, host resolution, error numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

/// One address of a server as the resolver gave it.
struct NetworkAddress {
  bool ipv6 = false;
  uint32_t ipv4 = 0;           // for an IPv4 address, in network byte order
  std::string text;            // "192.0.2.1", "2001:db8::1"
  std::string socket_address;  // the system's address record, port not yet set
};

/// Prepares the process for sockets: a peer that hangs up must show as a
/// failed send, not end the program. False when that cannot be arranged.
bool start_network();

/// The addresses of `host`, both families, in the resolver's order: a dotted
/// IPv4 address and an IPv6 literal are taken as they are (0.0.0.0 counts as
/// unresolved), anything else is looked up. Empty when the name does not
/// resolve before `deadline`; a lookup still running then is abandoned.
std::vector<NetworkAddress> resolve_host(const std::string& host, Deadline deadline);

/// The address record of one IPv4 address (network byte order).
NetworkAddress ipv4_address(uint32_t address);

/// The error number reported for a socket error: the numbering users know
/// from the program's reports (10061 for a refused connection, 10060 for a
/// timeout); numbers without such a counterpart are given as they are.
int socket_error_number(int native_error);

}  // namespace platform
