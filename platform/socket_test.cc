// socket_test -- descriptors, connects and deadline-bounded sends and receives over loopback.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A listening socket on 127.0.0.1 and a free port, closed at the end of the test.
class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 from the initialiser, which lets the system pick a free one; getsockname
    // below then tells which it was.
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(fd_); }
  uint16_t port() const { return port_; }
  Descriptor accept_one() { return Descriptor(accept(fd_, nullptr, nullptr)); }

 private:
  int fd_;
  uint16_t port_;
};

// A connected pair over loopback: ours made by connect_socket, the peer accepted.
struct Pair {
  // The listener is declared first because members are built in that order and the constructor
  // body needs its port.
  Listener listener;
  Descriptor ours;
  Descriptor peer;
  // The system completes the handshake in the listening queue, so the connect can finish before
  // accept_one is called and one thread is enough. If it fails, accept is skipped, as it would
  // block, and both descriptors stay closed for the tests' assertions to catch.
  Pair() {
    SocketFailure failure;
    if (connect_socket({ipv4_address(htonl(INADDR_LOOPBACK))}, listener.port(),
                       deadline_after(2000), &ours, &failure)) {
      peer = listener.accept_one();
    }
  }
};

// F_GETFD only reads the descriptor's flags, so it fails exactly when the number is not open.
bool is_open_descriptor(int fd) {
  return fcntl(fd, F_GETFD) != -1;
}

TEST(Descriptor, MovingHandsOnTheDescriptorAndItIsClosedOnce) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
  // Only the read end is under test, so the write end is closed by hand.
  close(fds[1]);
  {
    Descriptor first(fds[0]);
    Descriptor second(std::move(first));
    EXPECT_FALSE(first.is_open());
    EXPECT_EQ(second.fd(), fds[0]);
    Descriptor third;
    // The line above covers the move constructor; this one covers move assignment into an empty
    // object.
    third = std::move(second);
    EXPECT_FALSE(second.is_open());
    EXPECT_TRUE(is_open_descriptor(fds[0]));
  }
  // Of the three objects only the last still held the number, and its destructor closed it at the
  // end of the block.
  EXPECT_FALSE(is_open_descriptor(fds[0]));
}

TEST(ConnectSocket, ConnectedSocketIsCloseOnExecAndNonBlocking) {
  Pair pair;
  ASSERT_TRUE(pair.ours.is_open());
  EXPECT_NE(fcntl(pair.ours.fd(), F_GETFD) & FD_CLOEXEC, 0);
  EXPECT_NE(fcntl(pair.ours.fd(), F_GETFL) & O_NONBLOCK, 0);
}

TEST(ConnectSocket, RefusedAndUnreachableConnectsSayWhy) {
  uint16_t port;
  {
    // The listener lives just long enough to learn a port that was free. Once it is closed nothing
    // listens there, and loopback refuses the connect at once.
    Listener closed_again;
    port = closed_again.port();
  }
  Descriptor socket;
  SocketFailure failure;
  EXPECT_FALSE(connect_socket({ipv4_address(htonl(INADDR_LOOPBACK))}, port, deadline_after(2000),
                              &socket, &failure));
  EXPECT_EQ(failure.step, ConnectStep::connect);
  EXPECT_EQ(failure.result, SocketResult::failed);
  EXPECT_EQ(failure.native_error, ECONNREFUSED);
  EXPECT_FALSE(socket.is_open());
  // With no addresses the loop does not run, so the time-out seen here is the default that
  // replaced the earlier refusal.
  EXPECT_FALSE(connect_socket({}, port, deadline_after(2000), &socket, &failure));
  EXPECT_EQ(failure.result, SocketResult::timed_out);
}

TEST(Receive, TellsDataTimeOutCloseAndResetApart) {
  Pair pair;
  ASSERT_TRUE(pair.peer.is_open());
  char buffer[16];
  size_t received = 0;
  int error = 0;
  ASSERT_EQ(send(pair.peer.fd(), "abc", 3, MSG_NOSIGNAL), 3);
  EXPECT_EQ(receive(pair.ours, buffer, sizeof buffer, deadline_after(2000), &received, &error),
            SocketResult::done);
  EXPECT_EQ(std::string(buffer, received), "abc");

  auto start = Clock::now();
  EXPECT_EQ(receive(pair.ours, buffer, sizeof buffer, deadline_after(200), &received, &error),
            SocketResult::timed_out);
  EXPECT_EQ(received, 0u);
  auto waited = Clock::now() - start;
  // The lower bound leaves 10 ms of slack under the 200 ms deadline; the upper one is wide so that
  // a busy machine does not fail the test.
  EXPECT_GE(waited, std::chrono::milliseconds(190));
  EXPECT_LT(waited, std::chrono::milliseconds(1500));

  pair.peer.shut_down_and_close();
  EXPECT_EQ(receive(pair.ours, buffer, sizeof buffer, deadline_after(2000), &received, &error),
            SocketResult::closed);

  // A new pair is needed, since the first connection has already ended in the orderly way.
  Pair reset;
  ASSERT_TRUE(reset.peer.is_open());
  linger abort_on_close{1, 0};  // closing then sends a reset, not an end
  setsockopt(reset.peer.fd(), SOL_SOCKET, SO_LINGER, &abort_on_close, sizeof abort_on_close);
  reset.peer.close();
  EXPECT_EQ(receive(reset.ours, buffer, sizeof buffer, deadline_after(2000), &received, &error),
            SocketResult::failed);
  EXPECT_EQ(error, ECONNRESET);
}

TEST(SendAll, PeerThatNeverReadsEndsTheSendAtTheDeadline) {
  Pair pair;
  ASSERT_TRUE(pair.peer.is_open());
  std::string bytes(64 << 20, 'x');  // far more than both socket buffers hold
  int error = 0;
  auto start = Clock::now();
  // The first sends fill the buffers, then send_all waits for room that does not come, since the
  // peer stays open without reading.
  EXPECT_EQ(send_all(pair.ours, bytes, deadline_after(300), &error), SocketResult::timed_out);
  EXPECT_EQ(error, ETIMEDOUT);
  auto waited = Clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(290));
  EXPECT_LT(waited, std::chrono::milliseconds(2000));

  // The peer closes with bytes unread, which resets the connection, so the next send fails instead
  // of waiting. Only the result is checked, not which errno came.
  pair.peer.close();
  EXPECT_EQ(send_all(pair.ours, "more", deadline_after(2000), &error), SocketResult::failed);
}

TEST(WaitReadable, NamesTheSocketWithSomethingToRead) {
  Pair first;
  Pair second;
  ASSERT_TRUE(first.peer.is_open() && second.peer.is_open());
  EXPECT_EQ(wait_readable(first.ours, second.ours, deadline_after(100)), Readable::timed_out);
  ASSERT_EQ(send(second.peer.fd(), "b", 1, MSG_NOSIGNAL), 1);
  EXPECT_EQ(wait_readable(first.ours, second.ours, deadline_after(2000)), Readable::second);
  // The byte sent to the second socket is still unread, as wait_readable consumes nothing, so both
  // sockets are ready here.
  first.peer.close();  // an end to read counts too, and the first wins a tie
  EXPECT_EQ(wait_readable(first.ours, second.ours, deadline_after(2000)), Readable::first);
}

TEST(PeerAddress, IsTheAddressConnectedTo) {
  Pair pair;
  ASSERT_TRUE(pair.ours.is_open());
  NetworkAddress peer;
  ASSERT_TRUE(peer_address(pair.ours, &peer));
  EXPECT_FALSE(peer.ipv6);
  EXPECT_EQ(peer.ipv4, htonl(INADDR_LOOPBACK));
  Descriptor again;
  SocketFailure failure;
  // The address read back serves for a new connect, with the port passed separately. Nobody
  // accepts this second connection; it completes in the listener's queue, which is enough for
  // connect to succeed.
  EXPECT_TRUE(connect_socket({peer}, pair.listener.port(), deadline_after(2000), &again, &failure));
}

}  // namespace
}  // namespace platform
