// connection -- one byte stream to a server, plain TCP or TLS alike.
//
// The caller says once whether it wants TLS; after that it sends and
// receives without knowing which kind of connection it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/socket.h"

namespace platform {

struct ConnectRequest {
  std::vector<NetworkAddress> addresses;  // tried in this order
  uint16_t port = 80;
  bool secure = false;        // TLS, with the certificate chain and host name verified
  std::string server_name;    // the name sent for SNI and checked in the certificate
  Deadline connect_deadline;  // bounds the TCP connects and the TLS handshake together
};

struct ConnectFailure {
  ConnectStep step = ConnectStep::socket;
  int error_number = 0;  // as socket_error_number gives it
  std::string reason;    // why, in words: the system's text, or why the handshake or check failed
};

class Connection {
 public:
  virtual ~Connection() = default;

  /// Sends every byte before `deadline`; unless done, `error_number` (as
  /// socket_error_number gives it) says why not.
  virtual SocketResult send_all(const std::string& bytes, Deadline deadline, int* error_number) = 0;

  /// Receives up to `capacity` bytes, waiting for them until `deadline`:
  /// done with `*received` above 0, closed at the server's end of the
  /// stream, timed_out, or failed.
  virtual SocketResult receive(char* buffer, size_t capacity, Deadline deadline,
                               size_t* received) = 0;

  /// Shuts down both directions and closes; later calls do nothing.
  virtual void close() = 0;
};

/// Connects to the request's addresses in turn (a later one when an earlier
/// one refuses or does not answer in its share of the time) and, for a
/// secure request, completes the verified TLS handshake, all before the
/// connect deadline. Null on failure, with `failure` naming the step that
/// failed (for the connect step, the last address's error).
std::unique_ptr<Connection> connect_stream(const ConnectRequest& request, ConnectFailure* failure);

}  // namespace platform
