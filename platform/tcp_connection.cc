// tcp_connection -- the socket, the connect with its time limit, plain TCP.
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/connection.h"
#include "platform/network.h"
#include "platform/socket_stream.h"

namespace platform {

using Clock = std::chrono::steady_clock;

SocketHandle::~SocketHandle() {
  if (fd_ >= 0) ::close(fd_);
}

void SocketHandle::shut_down_and_close() {
  if (fd_ < 0) return;
  shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  fd_ = -1;
}

void set_socket_time_limit(int fd, int milliseconds) {
  timeval limit{};
  limit.tv_sec = milliseconds / 1000;
  limit.tv_usec = (milliseconds % 1000) * 1000;
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

int wait_for_socket(int fd, bool for_writing, Deadline deadline) {
  while (true) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return ETIMEDOUT;
    pollfd wanted{fd, static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
    int ready = poll(&wanted, 1, static_cast<int>(std::min<int64_t>(left.count(), 1 << 30)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return errno;
    if (ready > 0) return 0;
  }
}

namespace {

// Waits for a non-blocking connect to finish; the errno value, or 0.
int finish_connect(int fd, Deadline deadline) {
  int waited = wait_for_socket(fd, true, deadline);
  if (waited != 0) return waited;
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
  return error;
}

int connect_within(int fd, const NetworkAddress& address, uint16_t port, Deadline deadline) {
  std::string record = address.socket_address;
  if (address.ipv6) {
    reinterpret_cast<sockaddr_in6*>(record.data())->sin6_port = htons(port);
  } else {
    reinterpret_cast<sockaddr_in*>(record.data())->sin_port = htons(port);
  }
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int error = 0;
  if (connect(fd, reinterpret_cast<const sockaddr*>(record.data()),
              static_cast<socklen_t>(record.size())) != 0) {
    error = errno == EINPROGRESS ? finish_connect(fd, deadline) : errno;
  }
  fcntl(fd, F_SETFL, flags);
  return error;
}

class TcpConnection : public Connection {
 public:
  explicit TcpConnection(std::unique_ptr<SocketHandle> socket) : socket_(std::move(socket)) {}

  bool send_all(const std::string& bytes, int* error_number) override {
    size_t sent = 0;
    while (sent < bytes.size()) {
      ssize_t n = send(socket_->fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        *error_number = socket_error_number(n < 0 ? errno : EPIPE);
        return false;
      }
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  int64_t receive(char* buffer, size_t capacity) override {
    while (true) {
      ssize_t n = recv(socket_->fd(), buffer, capacity, 0);
      if (n < 0 && errno == EINTR) continue;
      return n;
    }
  }

  void set_wait_limit(int milliseconds) override {
    set_socket_time_limit(socket_->fd(), milliseconds);
  }

  void close() override { socket_->shut_down_and_close(); }

 private:
  std::unique_ptr<SocketHandle> socket_;
};

// An address that stays silent may take only its share of the time left, so
// that the addresses after it still get theirs.
Deadline share_of_time(Deadline deadline, size_t addresses_left) {
  auto left = deadline - Clock::now();
  if (left.count() <= 0 || addresses_left <= 1) return deadline;
  return Clock::now() + left / static_cast<int64_t>(addresses_left);
}

// A socket connected to the first address that accepts; null with the last
// error in `failure` when none does.
std::unique_ptr<SocketHandle> connected_socket(const ConnectRequest& request,
                                               ConnectFailure* failure) {
  *failure = {ConnectStep::connect, socket_error_number(ETIMEDOUT), ""};
  for (size_t index = 0; index < request.addresses.size(); ++index) {
    const NetworkAddress& address = request.addresses[index];
    int fd = socket(address.ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) {
      *failure = {ConnectStep::socket, socket_error_number(errno), ""};
      continue;
    }
    auto handle = std::make_unique<SocketHandle>(fd);
    Deadline until = share_of_time(request.connect_deadline, request.addresses.size() - index);
    int error = connect_within(fd, address, request.port, until);
    if (error == 0) return handle;
    *failure = {ConnectStep::connect, socket_error_number(error), ""};
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<Connection> connect_stream(const ConnectRequest& request, ConnectFailure* failure) {
  std::unique_ptr<SocketHandle> handle = connected_socket(request, failure);
  if (!handle) return nullptr;
  if (request.secure) return open_tls(std::move(handle), request, failure);
  set_socket_time_limit(handle->fd(), request.idle_timeout_ms);
  return std::make_unique<TcpConnection>(std::move(handle));
}

}  // namespace platform
