// host_port -- the name to resolve and the port to connect to.
#pragma once

#include <cstdint>
#include <string>

namespace fetcher {

struct HostPort {
  std::string name;
  uint16_t port = 80;
};

/// "host:8080" gives host and 8080; without a port (or with a colon that is
/// not followed by a port number from 1 to 65535) the whole host text is the
/// name and the port is 80, or 443 for a secure fetch. "[v6]" and
/// "[v6]:port" give the address inside the brackets as the name; with
/// anything but a port number after the "]" the whole host text is the name.
HostPort split_host_port(const std::string& host, bool secure);

}  // namespace fetcher
