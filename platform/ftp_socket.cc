// ftp_socket -- the few IPv4 and IPv6 stream socket calls the FTP client needs, each
// blocking call bounded by a time limit in milliseconds.
#include "platform/ftp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::ftp_net {

namespace {

// Waits for `events` on one descriptor: 1 ready, 0 time-out, -1 failure.
int wait_for(int fd, short events, int timeout_ms) {
  // poll also reports POLLERR and POLLHUP without being asked, so 1 means the next call on the
  // descriptor will not block, not that it will succeed; the callers learn that from the call
  // itself.
  pollfd entry{fd, events, 0};
  while (true) {
    int n = poll(&entry, 1, timeout_ms);
    if (n < 0 && errno == EINTR) continue;
    return n < 0 ? -1 : (n == 0 ? 0 : 1);
  }
}

}  // namespace

Socket::~Socket() {
  if (fd_ >= 0) close(fd_);
}

// Without the self check, a move onto itself would close the descriptor and then keep its number,
// which the system may already have given to something else.
Socket& Socket::operator=(Socket&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    // release leaves -1 in `other`, so its destructor does not close the descriptor that now
    // belongs here.
    fd_ = other.release();
  }
  return *this;
}

// From here on the caller has to close the descriptor; this object counts as not open.
int Socket::release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

void Address::set_port(uint16_t port) {
  if (is_ipv6()) {
    reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port = htons(port);
  } else {
    reinterpret_cast<sockaddr_in*>(&storage)->sin_port = htons(port);
  }
}

bool resolve(const std::string& host, uint16_t port, std::vector<Address>* addresses) {
  addresses->clear();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for one socket type keeps the resolver from listing the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // No service name is passed, so the records come back without a port and set_port fills it in
  // below.
  if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return false;
  for (addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    bool known = entry->ai_family == AF_INET || entry->ai_family == AF_INET6;
    // Entries that do not fit are passed over before the memcpy, which copies as many bytes as the
    // entry claims.
    if (!known || entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Address address;
    std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    address.size = entry->ai_addrlen;
    address.set_port(port);
    addresses->push_back(address);
  }
  freeaddrinfo(found);
  return !addresses->empty();
}

bool connect_to(const Address& address, int timeout_ms, Socket* socket, std::string* error) {
  // A non-blocking socket lets the time limit work: connect and send return at once and wait_for
  // does the waiting. `made` closes the descriptor on every early return, and the caller's socket
  // is touched only on success.
  Socket made(::socket(address.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!made.is_open()) {
    *error = std::strerror(errno);
    return false;
  }
  const auto* peer = reinterpret_cast<const sockaddr*>(&address.storage);
  if (connect(made.fd(), peer, address.size) != 0) {
    if (errno != EINPROGRESS) {
      *error = std::strerror(errno);
      return false;
    }
    int ready = wait_for(made.fd(), POLLOUT, timeout_ms);
    if (ready <= 0) {
      *error = ready == 0 ? "Zeitlimit abgelaufen" : std::strerror(errno);
      return false;
    }
    // Writable only means that the attempt is over. How it ended is in SO_ERROR, 0 for connected,
    // and a refused connection shows up here rather than in errno.
    int failure = 0;
    socklen_t size = sizeof failure;
    getsockopt(made.fd(), SOL_SOCKET, SO_ERROR, &failure, &size);
    if (failure != 0) {
      *error = std::strerror(failure);
      return false;
    }
  }
  *socket = std::move(made);
  return true;
}

bool peer_address(const Socket& socket, Address* address) {
  // The size goes in as the room available and comes back as the length of the address written.
  address->size = sizeof address->storage;
  if (getpeername(socket.fd(), reinterpret_cast<sockaddr*>(&address->storage), &address->size) !=
      0) {
    return false;
  }
  return address->storage.ss_family == AF_INET || address->is_ipv6();
}

// The limit starts anew with each wait, so a slow peer that keeps taking bytes can stretch the
// whole call well beyond it. After false, part of the bytes may already be sent.
bool send_all(const Socket& socket, const std::string& bytes, int timeout_ms) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // A send may take only part: of 10 bytes, if 4 go out, the next round starts at offset 4.
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the process.
    ssize_t n = send(socket.fd(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
        wait_for(socket.fd(), POLLOUT, timeout_ms) == 1) {
      continue;
    }
    return false;
  }
  return true;
}

// `limit` must be above 0, since a recv of no bytes returns 0 and would read as a closed
// connection.
Receive receive_some(const Socket& socket, int timeout_ms, size_t limit, std::string* buffer) {
  int ready = wait_for(socket.fd(), POLLIN, timeout_ms);
  if (ready == 0) return Receive::timed_out;
  if (ready < 0) return Receive::failed;
  size_t old_size = buffer->size();
  // Room is made for the most that can come and then cut back to what did: with 5 bytes held, a
  // limit of 100 and 20 received, the size goes 5, 105, 25. On a close or failure it returns to 5.
  buffer->resize(old_size + limit);
  ssize_t n;
  do {
    n = recv(socket.fd(), buffer->data() + old_size, limit, 0);
  } while (n < 0 && errno == EINTR);
  buffer->resize(old_size + (n > 0 ? static_cast<size_t>(n) : 0));
  if (n > 0) return Receive::data;
  if (n == 0) return Receive::closed;
  // A readable socket that has nothing after all is waited on again.
  return errno == EAGAIN || errno == EWOULDBLOCK ? Receive::data : Receive::failed;
}

int wait_readable(const Socket& first, const Socket& second, int timeout_ms) {
  // poll skips a negative descriptor, so a socket that is not open is never reported as ready.
  pollfd entries[2] = {{first.fd(), POLLIN, 0}, {second.fd(), POLLIN, 0}};
  while (true) {
    int n = poll(entries, 2, timeout_ms);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n;
    // At least one entry has events here, so if it is not the first it must be the second. Any
    // event counts, a hang-up or error included.
    return entries[0].revents != 0 ? 1 : 2;
  }
}

}  // namespace platform::ftp_net
