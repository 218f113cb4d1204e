// host_port -- the name to resolve and the port to connect to.
#include "fetcher/host_port.h"

#include "common/port_number.h"
#include "common/text.h"

namespace fetcher {

namespace {

// "[v6]" and "[v6]:port": the address inside the brackets, so that colons
// in it are never taken for a port.
HostPort split_bracketed(const std::string& host, HostPort result) {
  int64_t close = common::position_of(1, host, "]");
  if (close == 0) return result;
  std::string rest = common::part(host, close + 1);
  if (!rest.empty()) {
    uint16_t port = common::starts_with(rest, ":") ? common::port_number(common::part(rest, 2)) : 0;
    if (port == 0) return result;
    result.port = port;
  }
  result.name = common::part(host, 2, close - 2);
  return result;
}

}  // namespace

HostPort split_host_port(const std::string& host, bool secure) {
  HostPort result{host, static_cast<uint16_t>(secure ? 443 : 80)};
  if (common::starts_with(host, "[")) return split_bracketed(host, result);
  int64_t colon = common::position_of(1, host, ":");
  if (colon == 0) return result;
  uint16_t port = common::port_number(common::part(host, colon + 1));
  if (port == 0) return result;
  result.name = common::left_part(host, colon - 1);
  result.port = port;
  return result;
}

}  // namespace fetcher
