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

namespace {

// Waits for a non-blocking connect to finish; the errno value, or 0.
int finish_connect(int fd, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return ETIMEDOUT;
    pollfd wanted{fd, POLLOUT, 0};
    int ready = poll(&wanted, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return errno;
    if (ready == 0) return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
  }
}

int connect_within(int fd, uint32_t address, uint16_t port, int timeout_ms) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = address;
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int error = 0;
  if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
    error = errno == EINPROGRESS ? finish_connect(fd, timeout_ms) : errno;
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

}  // namespace

std::unique_ptr<Connection> connect_stream(const ConnectRequest& request, ConnectFailure* failure) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) {
    *failure = {ConnectStep::socket, socket_error_number(errno), ""};
    return nullptr;
  }
  auto handle = std::make_unique<SocketHandle>(fd);
  int error = connect_within(fd, request.address, request.port, request.connect_timeout_ms);
  if (error != 0) {
    *failure = {ConnectStep::connect, socket_error_number(error), ""};
    return nullptr;
  }
  if (request.secure) return open_tls(std::move(handle), request, failure);
  set_socket_time_limit(fd, request.idle_timeout_ms);
  return std::make_unique<TcpConnection>(std::move(handle));
}

}  // namespace platform
