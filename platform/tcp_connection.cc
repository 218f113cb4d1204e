// tcp_connection -- the connect of either kind of connection, and plain TCP.
#include <memory>

#include "platform/connection.h"
#include "platform/network.h"
#include "platform/socket.h"
#include "platform/tls_connection.h"

namespace platform {

namespace {

// connect_stream opens a socket to one of the request's addresses, then either hands it to
// open_tls or wraps it in a TcpConnection. The Descriptor is moved along that path, so one object
// owns it at a time. Plain sends and receives forward to the platform functions with the caller's
// deadline.
class TcpConnection : public Connection {
 public:
  explicit TcpConnection(Descriptor socket) : socket_(std::move(socket)) {}

  SocketResult send_all(const std::string& bytes, Deadline deadline, int* error_number) override {
    int error = 0;
    // The platform:: qualifier is needed, since the plain name would find this member instead.
    SocketResult result = platform::send_all(socket_, bytes, deadline, &error);
    if (result != SocketResult::done) *error_number = socket_error_number(error);
    return result;
  }

  SocketResult receive(char* buffer, size_t capacity, Deadline deadline,
                       size_t* received) override {
    int error = 0;
    return platform::receive(socket_, buffer, capacity, deadline, received, &error);
  }

  void close() override { socket_.shut_down_and_close(); }

 private:
  Descriptor socket_;
};

}  // namespace

std::unique_ptr<Connection> connect_stream(const ConnectRequest& request, ConnectFailure* failure) {
  Descriptor socket;
  SocketFailure socket_failure;
  if (!connect_socket(request.addresses, request.port, request.connect_deadline, &socket,
                      &socket_failure)) {
    *failure = {socket_failure.step, socket_error_number(socket_failure.native_error),
                error_text(socket_failure.native_error)};
    return nullptr;
  }
  // connect_deadline is a point in time shared by both stages: with 10 s allowed and 3 s spent
  // connecting, the handshake has 7 s left.
  if (request.secure) return open_tls(std::move(socket), request, failure);
  return std::make_unique<TcpConnection>(std::move(socket));
}

}  // namespace platform
