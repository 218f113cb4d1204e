// socket -- stream sockets of either family: an owned descriptor, a connect
// under a deadline, and sends and receives that each end by a deadline.
//
// Every socket made here is close-on-exec and non-blocking; every call that
// could block waits at most until the deadline it is given, and says whether
// it ended by the deadline, by the peer closing or by an error.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/network.h"

namespace platform {

/// Owns one descriptor and closes it when it goes; moving hands it on.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int fd() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  /// Gives the descriptor up without closing it.
  int release();
  /// Closes the descriptor, once.
  void close();
  /// Shuts down both directions, so the peer sees the end at once, then closes.
  void shut_down_and_close();

 private:
  int fd_ = -1;
};

/// How a socket call ended.
enum class SocketResult { done, closed, timed_out, failed };

enum class ConnectStep { socket, connect, secure };

/// Why no connection was made.
struct SocketFailure {
  ConnectStep step = ConnectStep::connect;
  SocketResult result = SocketResult::timed_out;
  int native_error = ETIMEDOUT;  // the errno value; ETIMEDOUT for the deadline
};

/// The system's text for an errno value, as a person reads it.
std::string error_text(int native_error);

/// The point `milliseconds` from now.
Deadline deadline_after(int64_t milliseconds);

/// Connects to `addresses` in turn, on `port`, all before `deadline`: an
/// address that stays silent may take only its share of the time left, so
/// the ones after it still get theirs. False when none accepts, with the
/// last address's failure.
bool connect_socket(const std::vector<NetworkAddress>& addresses, uint16_t port, Deadline deadline,
                    Descriptor* socket, SocketFailure* failure);

/// The address of the connected peer, port not set.
bool peer_address(const Descriptor& socket, NetworkAddress* address);

/// Waits until `socket` can be read (or written, `for_writing`) or the
/// deadline passes: done, timed_out, or failed with `native_error` set.
SocketResult wait_for_socket(const Descriptor& socket, bool for_writing, Deadline deadline,
                             int* native_error);

/// Which of two sockets has something to read (or has closed) first; the
/// first wins a tie.
enum class Readable { first, second, timed_out, failed };
Readable wait_readable(const Descriptor& first, const Descriptor& second, Deadline deadline);

/// Sends every byte before `deadline`: done, timed_out or failed (a peer
/// that has gone is a failure, as the send error says); `native_error` is
/// set unless done.
SocketResult send_all(const Descriptor& socket, const std::string& bytes, Deadline deadline,
                      int* native_error);

/// Receives what is there, up to `capacity` bytes, waiting for the first
/// byte until `deadline`: done with `*received` above 0, closed when the
/// peer has ended its side, timed_out, or failed with `native_error` set.
SocketResult receive(const Descriptor& socket, char* buffer, size_t capacity, Deadline deadline,
                     size_t* received, int* native_error);

/// receive appending to `buffer` at most `capacity` bytes.
SocketResult receive_appending(const Descriptor& socket, size_t capacity, Deadline deadline,
                               std::string* buffer, int* native_error);

}  // namespace platform
