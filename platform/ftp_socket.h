// ftp_socket -- the few IPv4 and IPv6 stream socket calls the FTP client needs, each
// blocking call bounded by a time limit in milliseconds.
//
// Apart from connection.h on purpose: a session shortens each wait to what
// is left of its own time, tells a time-out from a failure in its
// transcript, and waits on its control and data connections at once.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ftp_net {

/// Owns one socket descriptor; closed when it goes.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket();
  Socket(Socket&& other) noexcept : fd_(other.release()) {}
  Socket& operator=(Socket&& other) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  int fd() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  int release();

 private:
  int fd_ = -1;
};

/// One address and port of either family.
struct Address {
  sockaddr_storage storage{};
  socklen_t size = 0;

  bool is_ipv6() const { return storage.ss_family == AF_INET6; }
  void set_port(uint16_t port);
};

/// The addresses of `host` (a name, or an IPv4 or IPv6 address) on `port`,
/// in the resolver's order. False when there are none.
bool resolve(const std::string& host, uint16_t port, std::vector<Address>* addresses);

/// Connects to `address` within `timeout_ms`; on failure `error` says why.
bool connect_to(const Address& address, int timeout_ms, Socket* socket, std::string* error);

/// The address of the connected peer.
bool peer_address(const Socket& socket, Address* address);

/// Sends every byte within `timeout_ms` of no progress.
bool send_all(const Socket& socket, const std::string& bytes, int timeout_ms);

enum class Receive { data, closed, timed_out, failed };

/// Appends what arrives to `buffer` (at most `limit` bytes per call), waiting
/// up to `timeout_ms` for it.
Receive receive_some(const Socket& socket, int timeout_ms, size_t limit, std::string* buffer);

/// Which of two sockets has something to read (or has closed) within
/// `timeout_ms`: 1 or 2, 0 on time-out, -1 on failure. The first wins a tie.
int wait_readable(const Socket& first, const Socket& second, int timeout_ms);

}  // namespace platform::ftp_net
