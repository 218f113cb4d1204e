// handed_addresses -- a host's addresses looked up once by sizetags and
// handed to each pagefetch run for that host in its environment.
#include "platform/handed_addresses.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/named_parent.h"

namespace platform {

namespace {

constexpr size_t kMostAddresses = 64;

bool is_plain_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127) return false;
  }
  return true;
}

// The text of an address as inet_ntop writes it, or empty when the record
// carries more than the text could give back (a zone, a flow label).
std::string exact_text(const NetworkAddress& address) {
  if (!address.ipv6) return address.ipv4 == 0 ? "" : address.text;
  sockaddr_in6 record{};
  if (address.socket_address.size() != sizeof record) return "";
  std::memcpy(&record, address.socket_address.data(), sizeof record);
  if (record.sin6_scope_id != 0 || record.sin6_flowinfo != 0) return "";
  return address.text;
}

// One address back from its text; only the form inet_ntop writes is taken,
// so "1.2.3.04" or "::FFFF:1.2.3.4" never stands for something else.
std::optional<NetworkAddress> address_of_text(const std::string& text) {
  in_addr four{};
  if (inet_pton(AF_INET, text.c_str(), &four) == 1) {
    NetworkAddress address = ipv4_address(four.s_addr);
    if (address.ipv4 == 0 || address.text != text) return std::nullopt;
    return address;
  }
  sockaddr_in6 record{};
  if (inet_pton(AF_INET6, text.c_str(), &record.sin6_addr) != 1) return std::nullopt;
  record.sin6_family = AF_INET6;
  char written[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, &record.sin6_addr, written, sizeof written);
  if (text != written) return std::nullopt;
  NetworkAddress address;
  address.ipv6 = true;
  address.text = text;
  address.socket_address.assign(reinterpret_cast<const char*>(&record), sizeof record);
  return address;
}

// Our parent named in SIZETAGS_PARENT_PID: the variable was set for us by the
// run that started us, not left in a shell's environment.
bool started_by_named_parent() {
  long named = named_parent_pid();
  return named > 0 && static_cast<pid_t>(named) == getppid();
}

}  // namespace

std::string handed_addresses_entry(const std::string& host,
                                   const std::vector<NetworkAddress>& addresses) {
  if (!is_plain_name(host) || addresses.empty() || addresses.size() > kMostAddresses) return "";
  std::string value = host;
  for (const NetworkAddress& address : addresses) {
    std::string text = exact_text(address);
    if (text.empty()) return "";
    value += ' ' + text;
  }
  if (value.size() > kLongestHandedAddresses) return "";
  return std::string(kHandedAddressesVariable) + "=" + value;
}

std::optional<std::vector<NetworkAddress>> read_handed_addresses(std::string_view value,
                                                                 const std::string& host) {
  if (value.size() > kLongestHandedAddresses || !is_plain_name(host)) return std::nullopt;
  if (value.size() <= host.size() || value.compare(0, host.size(), host) != 0 ||
      value[host.size()] != ' ') {
    return std::nullopt;
  }
  std::vector<NetworkAddress> addresses;
  size_t start = host.size() + 1;
  while (true) {
    size_t end = value.find(' ', start);
    if (end == std::string_view::npos) end = value.size();
    std::optional<NetworkAddress> address =
        address_of_text(std::string(value.substr(start, end - start)));
    if (!address || addresses.size() == kMostAddresses) return std::nullopt;
    addresses.push_back(std::move(*address));
    if (end == value.size()) return addresses;
    start = end + 1;
  }
}

std::vector<NetworkAddress> resolve_host_once_per_run(const std::string& host, Deadline deadline) {
  const char* value = std::getenv(kHandedAddressesVariable);
  if (value != nullptr && started_by_named_parent()) {
    std::optional<std::vector<NetworkAddress>> handed = read_handed_addresses(value, host);
    if (handed) return std::move(*handed);
  }
  return resolve_host(host, deadline);
}

}  // namespace platform
