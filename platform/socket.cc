// socket -- stream sockets of either family: an owned descriptor, a connect
// under a deadline, and sends and receives that each end by a deadline.
#include "platform/socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/run_ending.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline` for poll, rounded up so that a wait
// that long reaches it; 0 once it has passed.
int poll_time_left(Deadline deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  // The upper bound, 1 << 30 ms or about twelve days, keeps the value within int; a longer wait
  // just takes another round in poll_until.
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, 1 << 30));
}

// poll over `entries` until one is ready or the deadline passes: the number
// ready, 0 on time-out, -1 with errno set on failure.
int poll_until(pollfd* entries, nfds_t count, Deadline deadline) {
  while (true) {
    int left = poll_time_left(deadline);
    // A deadline that has passed ends the wait without asking poll, so ready entries are then not
    // reported.
    if (left == 0) return 0;
    int ready = poll(entries, count, left);
    // The time left is worked out again on each round, so repeated signals cannot stretch the wait
    // past the deadline.
    if (ready < 0 && errno == EINTR) continue;
    if (ready != 0) return ready;
  }
}

bool would_block(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

// Waits for a non-blocking connect to finish.
SocketResult finish_connect(const Descriptor& socket, Deadline deadline, int* native_error) {
  // A non-blocking connect makes the socket writable when it ends, whether it succeeded or not, so
  // done here only means that there is an outcome; SO_ERROR below tells which.
  SocketResult waited = wait_for_socket(socket, true, deadline, native_error);
  if (waited != SocketResult::done) return waited;
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  *native_error = error;
  return error == 0 ? SocketResult::done : SocketResult::failed;
}

SocketResult connect_within(const Descriptor& socket, const NetworkAddress& address, uint16_t port,
                            Deadline deadline, int* native_error) {
  // The port is written into a copy, so the caller's address stays as it was and can be used again
  // with another port.
  std::string record = address.socket_address;
  if (address.ipv6) {
    reinterpret_cast<sockaddr_in6*>(record.data())->sin6_port = htons(port);
  } else {
    reinterpret_cast<sockaddr_in*>(record.data())->sin_port = htons(port);
  }
  if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(record.data()),
              static_cast<socklen_t>(record.size())) == 0) {
    return SocketResult::done;
  }
  // EINPROGRESS is the usual answer of a non-blocking socket: the handshake goes on and its end
  // has to be waited for. Other errors are final.
  if (errno == EINPROGRESS) return finish_connect(socket, deadline, native_error);
  *native_error = errno;
  return SocketResult::failed;
}

// Splits the time left evenly over the addresses not yet tried. With 6 s left and three addresses
// the first gets 2 s; if it is refused at once, the second gets half of the nearly 6 s remaining.
// The last address, or a deadline already passed, gets the deadline itself.
Deadline share_of_time(Deadline deadline, size_t addresses_left) {
  auto left = deadline - Clock::now();
  if (left.count() <= 0 || addresses_left <= 1) return deadline;
  return Clock::now() + left / static_cast<int64_t>(addresses_left);
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  // Without this check a move onto itself would close the descriptor it is meant to keep.
  // Otherwise the one held so far is closed first, so it does not leak.
  if (this != &other) {
    close();
    fd_ = other.release();
  }
  return *this;
}

// Leaving -1 behind is what makes moves work: the destructor of the emptied object then closes
// nothing.
int Descriptor::release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void Descriptor::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void Descriptor::shut_down_and_close() {
  if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
  close();
}

std::string error_text(int native_error) {
  return std::strerror(native_error);
}

Deadline deadline_after(int64_t milliseconds) {
  return Clock::now() + std::chrono::milliseconds(milliseconds);
}

// Tries one address per round, each on a fresh socket that closes at the end of its round unless
// it connected. The failure starts from its defaults, so an empty list reports a time-out at the
// connect step; later each failed round overwrites it.
bool connect_socket(const std::vector<NetworkAddress>& addresses, uint16_t port, Deadline deadline,
                    Descriptor* socket, SocketFailure* failure) {
  *failure = SocketFailure();
  for (size_t index = 0; index < addresses.size(); ++index) {
    const NetworkAddress& address = addresses[index];
    Descriptor made(::socket(address.ipv6 ? AF_INET6 : AF_INET,
                             SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP));
    if (!made.is_open()) {
      *failure = {ConnectStep::socket, SocketResult::failed, errno};
      continue;
    }
    // Noted while it connects: a run that stops or ends cuts the wait.
    SessionSocketNote note(made.fd());
    // A refused note ends the whole call with ECANCELED instead of moving on to the next address.
    if (!note.noted()) {
      *failure = {ConnectStep::connect, SocketResult::failed, ECANCELED};
      return false;
    }
    Deadline until = share_of_time(deadline, addresses.size() - index);
    int error = ETIMEDOUT;
    SocketResult result = connect_within(made, address, port, until, &error);
    // Forgotten while made still owns the descriptor, before it is handed to the caller or closed,
    // so the note does not outlast this use of the number.
    note.forget();
    if (result == SocketResult::done) {
      *socket = std::move(made);
      return true;
    }
    *failure = {ConnectStep::connect, result, error};
  }
  return false;
}

bool peer_address(const Descriptor& socket, NetworkAddress* address) {
  sockaddr_storage record{};
  socklen_t size = sizeof record;
  if (getpeername(socket.fd(), reinterpret_cast<sockaddr*>(&record), &size) != 0) return false;
  // Only the two internet families fit the casts below and the ipv6 flag.
  if (record.ss_family != AF_INET && record.ss_family != AF_INET6) return false;
  address->ipv6 = record.ss_family == AF_INET6;
  address->ipv4 = address->ipv6 ? 0 : reinterpret_cast<sockaddr_in*>(&record)->sin_addr.s_addr;
  // The record is kept at the length getpeername reports, because connect_within passes its size
  // on to connect. The result can therefore be given back to connect_socket, which sets the port
  // anew.
  address->socket_address.assign(reinterpret_cast<const char*>(&record), size);
  address->text.clear();
  return true;
}

SocketResult wait_for_socket(const Descriptor& socket, bool for_writing, Deadline deadline,
                             int* native_error) {
  // poll also reports errors and hang-ups that were not asked for, so done means that the next
  // call on the socket has something to tell, which may be a failure.
  pollfd wanted{socket.fd(), static_cast<short>(for_writing ? POLLOUT : POLLIN), 0};
  int ready = poll_until(&wanted, 1, deadline);
  if (ready > 0) return SocketResult::done;
  *native_error = ready == 0 ? ETIMEDOUT : errno;
  return ready == 0 ? SocketResult::timed_out : SocketResult::failed;
}

Readable wait_readable(const Descriptor& first, const Descriptor& second, Deadline deadline) {
  pollfd entries[2] = {{first.fd(), POLLIN, 0}, {second.fd(), POLLIN, 0}};
  int ready = poll_until(entries, 2, deadline);
  if (ready == 0) return Readable::timed_out;
  if (ready < 0) return Readable::failed;
  // Any event counts, including a hang-up or an error. With ready above 0 and nothing on the first
  // entry, it must be the second. poll skips negative descriptors, so a Descriptor that is not
  // open is simply not the one named.
  return entries[0].revents != 0 ? Readable::first : Readable::second;
}

// Sends first and waits only when the socket's buffer is full, so the deadline is looked at only
// then. If 4 of 10 bytes are taken, the next round offers the other 6. On a failure or time-out
// some bytes may already have gone, and the caller is not told how many.
SocketResult send_all(const Descriptor& socket, const std::string& bytes, Deadline deadline,
                      int* native_error) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a send to a peer that has gone into EPIPE instead of a SIGPIPE.
    ssize_t n = send(socket.fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || !would_block(errno)) {
      *native_error = n == 0 ? EPIPE : errno;
      return SocketResult::failed;
    }
    SocketResult waited = wait_for_socket(socket, true, deadline, native_error);
    if (waited != SocketResult::done) return waited;
  }
  return SocketResult::done;
}

SocketResult receive(const Descriptor& socket, char* buffer, size_t capacity, Deadline deadline,
                     size_t* received, int* native_error) {
  *received = 0;
  while (true) {
    // Reading comes before waiting, so bytes already there are returned even when the deadline has
    // passed. The capacity must be above 0: recv for no bytes returns 0, which would be taken for
    // the peer's close.
    ssize_t n = recv(socket.fd(), buffer, capacity, 0);
    if (n > 0) {
      *received = static_cast<size_t>(n);
      return SocketResult::done;
    }
    if (n == 0) return SocketResult::closed;
    if (errno == EINTR) continue;
    if (!would_block(errno)) {
      *native_error = errno;
      return SocketResult::failed;
    }
    SocketResult waited = wait_for_socket(socket, false, deadline, native_error);
    if (waited != SocketResult::done) return waited;
  }
}

SocketResult receive_appending(const Descriptor& socket, size_t capacity, Deadline deadline,
                               std::string* buffer, int* native_error) {
  // The buffer grows to make room and is cut back to what came. With 5 bytes held, a capacity of
  // 16 and 3 received, it goes from 5 to 21 to 8. When nothing is received, the old size and
  // content come back.
  size_t old_size = buffer->size();
  buffer->resize(old_size + capacity);
  size_t received = 0;
  SocketResult result =
      receive(socket, buffer->data() + old_size, capacity, deadline, &received, native_error);
  buffer->resize(old_size + received);
  return result;
}

}  // namespace platform
