// socket_stream -- a connected TCP socket and its time limits.
#pragma once

#include <memory>

#include "platform/connection.h"

namespace platform {

/// Owns one socket descriptor and closes it when destroyed.
class SocketHandle {
 public:
  explicit SocketHandle(int fd) : fd_(fd) {}
  ~SocketHandle();
  SocketHandle(const SocketHandle&) = delete;
  SocketHandle& operator=(const SocketHandle&) = delete;
  int fd() const { return fd_; }
  /// Shuts down both directions and closes the descriptor, once.
  void shut_down_and_close();

 private:
  int fd_;
};

/// Every later blocking receive or send gives up after `milliseconds`
/// without progress.
void set_socket_time_limit(int fd, int milliseconds);

/// Waits until `fd` can be read (or written, `for_writing`): 0 then, else
/// ETIMEDOUT at `deadline` or the errno value of a failed wait.
int wait_for_socket(int fd, bool for_writing, Deadline deadline);

/// A TLS connection over `socket`, verified as `request` asks; null with
/// `failure` filled when the handshake or the verification fails.
std::unique_ptr<Connection> open_tls(std::unique_ptr<SocketHandle> socket,
                                     const ConnectRequest& request, ConnectFailure* failure);

}  // namespace platform
