// host_lookups -- each host of the page looked up once a run, and its
// addresses handed to every pagefetch run for it.
#include "annotator/host_lookups.h"

#include <algorithm>
#include <chrono>

#include "common/port_number.h"
#include "platform/environment_setting.h"
#include "platform/handed_addresses.h"
#include "platform/host_name.h"

namespace annotator {

namespace {

// pagefetch's own limit for resolving and connecting (its built-in value, or
// the one the environment gives it too), but no more than two tries of the
// system resolver: a name server that never answers then costs a host's
// first links this much once, before each pagefetch run tries as ever.
constexpr uint64_t kConnectTimeoutMs = 30000;
constexpr uint64_t kLookupLimitMs = 10000;
constexpr uint64_t kDayMs = 24 * 60 * 60 * 1000;

// The name before the first colon when a port follows it, else the whole.
std::string_view without_port(std::string_view host) {
  size_t colon = host.find(':');
  if (colon == std::string_view::npos || common::port_number(host.substr(colon + 1)) == 0)
    return host;
  return host.substr(0, colon);
}

// pagefetch looks up only names of printable ASCII.
bool is_plain(std::string_view name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127) return false;
  }
  return true;
}

std::vector<platform::NetworkAddress> system_lookup(const std::string& name) {
  uint64_t limit =
      std::min(kLookupLimitMs, platform::setting_from_environment("PAGEFETCH_CONNECT_TIMEOUT_MS",
                                                                  kConnectTimeoutMs, kDayMs));
  return platform::resolve_host(
      name, std::chrono::steady_clock::now() + std::chrono::milliseconds(limit));
}

}  // namespace

std::string looked_up_name(std::string_view argument) {
  if (argument.substr(0, 3) == "===") argument.remove_prefix(3);
  size_t slashes = argument.find("//");
  std::string_view url =
      slashes == std::string_view::npos ? argument : argument.substr(slashes + 2);
  std::string_view host = url.substr(0, url.find('/'));
  if (!host.empty() && host.front() == '[') return "";
  std::string_view name = without_port(host);
  std::string ascii =
      platform::ascii_host_name(std::string(name)) + std::string(host.substr(name.size()));
  std::string looked_up(without_port(ascii));
  return is_plain(looked_up) ? looked_up : "";
}

std::string HostLookups::entry_for(std::string_view argument) {
  std::string name = looked_up_name(argument);
  if (name.empty()) return "";
  std::shared_ptr<Host> host;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::shared_ptr<Host>& known = hosts_[name];
    if (!known) known = std::make_shared<Host>();
    host = known;
  }
  std::lock_guard<std::mutex> lock(host->mutex);
  if (!host->looked_up) {
    host->entry = platform::handed_addresses_entry(name, resolver_(name));
    host->looked_up = true;
  }
  return host->entry;
}

HostLookups& run_host_lookups() {
  static HostLookups lookups(system_lookup);
  return lookups;
}

}  // namespace annotator
