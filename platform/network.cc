// network -- starting the network layer, host resolution, error numbers.
#include "platform/network.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/run_ending.h"

namespace platform {

bool start_network() {
  return ignore_broken_pipes();
}

NetworkAddress ipv4_address(uint32_t address) {
  sockaddr_in record{};
  record.sin_family = AF_INET;
  record.sin_addr.s_addr = address;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &record.sin_addr, text, sizeof text);
  NetworkAddress result;
  result.ipv4 = address;
  result.text = text;
  result.socket_address.assign(reinterpret_cast<const char*>(&record), sizeof record);
  return result;
}

namespace {

NetworkAddress ipv6_address(const sockaddr_in6& record) {
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, &record.sin6_addr, text, sizeof text);
  NetworkAddress result;
  result.ipv6 = true;
  result.text = text;
  result.socket_address.assign(reinterpret_cast<const char*>(&record), sizeof record);
  return result;
}

std::vector<NetworkAddress> looked_up(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::vector<NetworkAddress> addresses;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
  for (addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET) {
      uint32_t address = reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
      if (address != 0) addresses.push_back(ipv4_address(address));
    } else if (entry->ai_family == AF_INET6) {
      addresses.push_back(ipv6_address(*reinterpret_cast<sockaddr_in6*>(entry->ai_addr)));
    }
  }
  freeaddrinfo(found);
  return addresses;
}

// What a lookup thread and its caller share. The thread holds its own
// reference, so a caller that stops waiting leaves nothing it could touch
// after it is freed.
struct Lookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<NetworkAddress> addresses;
};

}  // namespace

std::vector<NetworkAddress> resolve_host(const std::string& host, Deadline deadline) {
  in_addr_t dotted = inet_addr(host.c_str());
  if (dotted != INADDR_NONE) {
    if (dotted == 0) return {};
    return {ipv4_address(dotted)};
  }
  // An IPv6 literal is its own answer: no thread and no name service. One
  // with a zone ("fe80::1%eth0") is left to the resolver, which knows zones.
  sockaddr_in6 literal{};
  if (inet_pton(AF_INET6, host.c_str(), &literal.sin6_addr) == 1) {
    literal.sin6_family = AF_INET6;
    return {ipv6_address(literal)};
  }
  // The system resolver has no time limit of its own that a caller can set,
  // so it runs in a thread of its own that is left behind at the deadline.
  auto lookup = std::make_shared<Lookup>();
  try {
    std::thread([lookup, host] {
      std::vector<NetworkAddress> addresses = looked_up(host);
      std::lock_guard<std::mutex> lock(lookup->mutex);
      lookup->addresses = std::move(addresses);
      lookup->done = true;
      lookup->finished.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare (a process limit): the name is looked up here,
    // under the resolver's own time limits, rather than called unknown.
    return looked_up(host);
  }
  std::unique_lock<std::mutex> lock(lookup->mutex);
  if (!lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; })) return {};
  return std::move(lookup->addresses);
}

int socket_error_number(int native_error) {
  struct Pair {
    int native;
    int reported;
  };
  static const Pair kPairs[] = {
      {EINTR, 10004},        {EBADF, 10009},           {EACCES, 10013},       {EFAULT, 10014},
      {EINVAL, 10022},       {EMFILE, 10024},          {EWOULDBLOCK, 10035},  {EINPROGRESS, 10036},
      {EALREADY, 10037},     {ENOTSOCK, 10038},        {EMSGSIZE, 10040},     {EPROTOTYPE, 10041},
      {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043}, {EOPNOTSUPP, 10045},   {EAFNOSUPPORT, 10047},
      {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},   {ENETDOWN, 10050},     {ENETUNREACH, 10051},
      {ENETRESET, 10052},    {ECONNABORTED, 10053},    {ECONNRESET, 10054},   {ENOBUFS, 10055},
      {EISCONN, 10056},      {ENOTCONN, 10057},        {ESHUTDOWN, 10058},    {ETIMEDOUT, 10060},
      {ECONNREFUSED, 10061}, {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065}, {EPIPE, 10058},
  };
  for (const Pair& pair : kPairs) {
    if (pair.native == native_error) return pair.reported;
  }
  return native_error;
}

}  // namespace platform
