// network -- starting the network layer, IPv4 host resolution, error numbers.
#include "platform/network.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

bool start_network() {
  return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

uint32_t resolve_ipv4(const std::string& host) {
  in_addr_t dotted = inet_addr(host.c_str());
  if (dotted != INADDR_NONE) return dotted;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return 0;
  uint32_t address = 0;
  if (found->ai_family == AF_INET) {
    address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
  }
  freeaddrinfo(found);
  return address;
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
