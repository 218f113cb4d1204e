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

namespace platform {

struct ConnectRequest {
  std::vector<NetworkAddress> addresses;  // tried in this order
  uint16_t port = 80;
  bool secure = false;          // TLS, with the certificate chain and host name verified
  std::string server_name;      // the name sent for SNI and checked in the certificate
  Deadline connect_deadline;    // bounds the TCP connects and the TLS handshake together
  int idle_timeout_ms = 60000;  // longest wait for progress in a send or receive
};

enum class ConnectStep { socket, connect, secure };

struct ConnectFailure {
  ConnectStep step = ConnectStep::socket;
  int error_number = 0;  // as socket_error_number gives it
  std::string reason;    // for the secure step: why the handshake or the check failed
};

class Connection {
 public:
  virtual ~Connection() = default;

  /// Sends every byte; false, with the error number set, when that fails.
  virtual bool send_all(const std::string& bytes, int* error_number) = 0;

  /// Receives up to `capacity` bytes: their number, 0 when the server has
  /// closed, -1 on an error or when no byte came within the idle limit.
  virtual int64_t receive(char* buffer, size_t capacity) = 0;

  /// From now on a send or receive gives up after `milliseconds` without
  /// progress, in place of the request's idle limit.
  virtual void set_wait_limit(int milliseconds) = 0;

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
