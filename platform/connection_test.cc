// connection_test -- connecting, resolving and exchanging over loopback.
#include "platform/connection.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/network.h"

namespace platform {
namespace {

// A listening loopback socket on a free port, closed at the end of the test.
class Listener {
 public:
  // With port 0 the kernel picks a free port; a given port lets a second listener use the same
  // number on another loopback address.
  explicit Listener(const char* ipv4 = "127.0.0.1", uint16_t port = 0, int backlog = 4) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(ipv4);
    address.sin_port = htons(port);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, backlog);
    socklen_t size = sizeof address;
    // Reads back the address actually bound, the only way to learn a port the kernel chose.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(fd_); }
  uint16_t port() const { return port_; }
  // Blocks until a client is there; the caller owns the returned descriptor and closes it.
  int accept_one() { return accept(fd_, nullptr, nullptr); }

 private:
  int fd_;
  uint16_t port_;
};

using Clock = std::chrono::steady_clock;

// A plain request to 127.0.0.1. The connect time starts running here, not at connect_stream, so
// build the request just before it is used.
ConnectRequest loopback(uint16_t port, int connect_timeout_ms = 2000) {
  ConnectRequest request;
  request.addresses = {ipv4_address(htonl(INADDR_LOOPBACK))};
  request.port = port;
  request.connect_deadline = Clock::now() + std::chrono::milliseconds(connect_timeout_ms);
  return request;
}

// Literals are their own answer, so they resolve even when no time is left
// for a lookup, which would be abandoned at once.
TEST(ResolveHost, LiteralsOfBothFamiliesNeedNoLookup) {
  Deadline passed = Clock::now() - std::chrono::seconds(1);
  std::vector<NetworkAddress> v4 = resolve_host("10.0.0.200", passed);
  ASSERT_EQ(v4.size(), 1u);
  EXPECT_FALSE(v4[0].ipv6);
  EXPECT_EQ(v4[0].ipv4, htonl(0x0A0000C8));
  EXPECT_EQ(v4[0].text, "10.0.0.200");
  // The last literal embeds an IPv4 address but must still come back as IPv6, with its text
  // unchanged.
  for (const char* literal : {"::1", "2001:db8::17", "::ffff:10.0.0.1"}) {
    std::vector<NetworkAddress> v6 = resolve_host(literal, passed);
    ASSERT_EQ(v6.size(), 1u) << literal;
    EXPECT_TRUE(v6[0].ipv6);
    EXPECT_EQ(v6[0].text, literal);
    // Stops the test here on a wrong size, since the copy below reads a whole sockaddr_in6.
    ASSERT_EQ(v6[0].socket_address.size(), sizeof(sockaddr_in6));
    sockaddr_in6 record;
    std::memcpy(&record, v6[0].socket_address.data(), sizeof record);
    EXPECT_EQ(record.sin6_family, AF_INET6);
    char text[INET6_ADDRSTRLEN] = {};
    EXPECT_STREQ(inet_ntop(AF_INET6, &record.sin6_addr, text, sizeof text), literal);
  }
  // With five seconds left, an empty answer below means the text was turned down, not that time
  // had run out.
  Deadline soon = Clock::now() + std::chrono::seconds(5);
  EXPECT_TRUE(resolve_host("0.0.0.0", soon).empty());
  EXPECT_TRUE(resolve_host("[::1]", soon).empty());
}

TEST(ConnectStream, RefusedAddressGivesWayToTheNextOne) {
  Listener listener;  // on 127.0.0.1 only, so 127.0.0.2 refuses the same port
  ConnectRequest request = loopback(listener.port());
  // Put in front because addresses are tried in order: the refusal has to come first for the
  // fallback to be exercised.
  request.addresses.insert(request.addresses.begin(), ipv4_address(inet_addr("127.0.0.2")));
  ConnectFailure failure;
  EXPECT_NE(connect_stream(request, &failure), nullptr);
  request.addresses.pop_back();
  EXPECT_EQ(connect_stream(request, &failure), nullptr);
  EXPECT_EQ(failure.error_number, 10061);
}

// A listener whose queue is full drops new connection requests, so a
// connect to it goes unanswered: the next address must still get its turn.
TEST(ConnectStream, SilentAddressGivesWayWithinTheDeadline) {
  Listener silent("127.0.0.1", 0, 0);
  ConnectFailure failure;
  auto filler = connect_stream(loopback(silent.port()), &failure);  // fills the queue
  ASSERT_NE(filler, nullptr);
  // Takes the silent listener's port number on another address, because a request has one port for
  // all its addresses.
  Listener answering("127.0.0.2", silent.port());
  ConnectRequest request = loopback(silent.port(), 2000);
  request.addresses.push_back(ipv4_address(inet_addr("127.0.0.2")));
  auto start = Clock::now();
  EXPECT_NE(connect_stream(request, &failure), nullptr);
  auto waited = Clock::now() - start;
  // Two addresses share 2000 ms, so the silent one gets about 1000. Less than 900 would mean it
  // was not waited for, 1800 or more that it used up the second one's share.
  EXPECT_GE(waited, std::chrono::milliseconds(900));  // the silent one's half of the time
  EXPECT_LT(waited, std::chrono::milliseconds(1800));
  request.addresses.pop_back();
  // The earlier deadline is partly spent; a fresh one gives the silent address, now alone, 300 ms
  // to time out.
  request.connect_deadline = Clock::now() + std::chrono::milliseconds(300);
  EXPECT_EQ(connect_stream(request, &failure), nullptr);
  EXPECT_EQ(failure.step, ConnectStep::connect);
  EXPECT_EQ(failure.error_number, 10060);
}

// A peer that starts a handshake record and then sends one byte every
// 100 ms keeps the socket busy; the connect deadline still ends it.
TEST(ConnectStream, DrippedHandshakeEndsAtTheConnectDeadline) {
  Listener listener;
  std::thread server([&] {
    int peer = listener.accept_one();
    // A record header announcing 0x4000, or 16384, bytes, far more than the 40 sent below, so the
    // client keeps waiting for the rest. The length 5 is given outright because the last byte is
    // itself a zero.
    const char start[] = "\x16\x03\x03\x40\x00";
    bool open = send(peer, start, 5, MSG_NOSIGNAL) == 5;
    // Forty bytes at 100 ms last about 4 s, well past the 600 ms deadline. The loop ends sooner
    // once a send fails because the client has gone; MSG_NOSIGNAL turns that into an error instead
    // of a SIGPIPE.
    for (int bytes = 0; open && bytes < 40; ++bytes) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      open = send(peer, "\x02", 1, MSG_NOSIGNAL) == 1;
    }
    close(peer);
  });
  auto start = Clock::now();
  ConnectRequest request = loopback(listener.port(), 600);
  request.secure = true;
  request.server_name = "localhost";
  ConnectFailure failure;
  EXPECT_EQ(connect_stream(request, &failure), nullptr);
  // Taken before the join, so the time the server thread needs to notice the hang-up is not
  // counted.
  auto waited = Clock::now() - start;
  server.join();
  EXPECT_EQ(failure.step, ConnectStep::secure);
  EXPECT_EQ(failure.reason, "no answer within the time limit");
  EXPECT_GE(waited, std::chrono::milliseconds(500));
  EXPECT_LT(waited, std::chrono::milliseconds(1500));
}

TEST(ConnectStream, RefusedConnectionNamesTheConnectStep) {
  uint16_t port;
  {
    // Closed at the end of this block, which leaves a port number that was just free and has no
    // listener.
    Listener closed_again;
    port = closed_again.port();
  }
  ConnectFailure failure;
  EXPECT_EQ(connect_stream(loopback(port), &failure), nullptr);
  EXPECT_EQ(failure.step, ConnectStep::connect);
  EXPECT_EQ(failure.error_number, 10061);
}

TEST(ConnectStream, PlainExchangeUntilTheServerCloses) {
  Listener listener;
  std::thread server([&] {
    int peer = listener.accept_one();
    char request[16] = {};
    // MSG_WAITALL holds the echo back until all 16 bytes are in, exactly the length the client
    // sends.
    ssize_t got = recv(peer, request, sizeof request, MSG_WAITALL);
    send(peer, request, static_cast<size_t>(got), 0);  // echoes the request back
    close(peer);
  });
  ConnectFailure failure;
  auto connection = connect_stream(loopback(listener.port()), &failure);
  ASSERT_NE(connection, nullptr);
  int error = 0;
  ASSERT_EQ(connection->send_all("0123456789abcdef", deadline_after(2000), &error),
            SocketResult::done);
  std::string received;
  // Half the size of the 16-byte answer, so it takes at least two receives to collect it.
  char buffer[8];
  // The cap makes a stream that never reports its end fail the test instead of hanging it.
  for (int calls = 0; calls < 100; ++calls) {
    size_t n = 0;
    SocketResult result = connection->receive(buffer, sizeof buffer, deadline_after(2000), &n);
    if (result != SocketResult::done) {
      // The server closes after its echo, so the loop has to end on closed, not on a timeout or a
      // failure.
      EXPECT_EQ(result, SocketResult::closed);
      break;
    }
    received.append(buffer, n);
  }
  connection->close();
  server.join();
  EXPECT_EQ(received, "0123456789abcdef");
}

TEST(ConnectStream, SilentServerEndsTheReceiveAtTheIdleLimit) {
  Listener listener;
  ConnectRequest request = loopback(listener.port());
  ConnectFailure failure;
  auto connection = connect_stream(request, &failure);
  ASSERT_NE(connection, nullptr);
  // Accepting after the connect works in one thread because the kernel completes the connection
  // from the listen queue. The peer stays open and sends nothing, so the receive can only time
  // out.
  int peer = listener.accept_one();
  auto start = std::chrono::steady_clock::now();
  char buffer[8];
  size_t n = 0;
  // The 200 ms given here apply, not the request's 2000 ms connect deadline.
  EXPECT_EQ(connection->receive(buffer, sizeof buffer, deadline_after(200), &n),
            SocketResult::timed_out);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  EXPECT_LT(waited, std::chrono::milliseconds(1500));
  close(peer);
}

TEST(ConnectStream, ServerThatIsNoTlsPeerFailsTheSecureStep) {
  Listener listener;
  std::thread server([&] {
    int peer = listener.accept_one();
    const char answer[] = "HTTP/1.0 400 Bad Request\r\n\r\n";
    // One less than sizeof leaves out the string's closing zero.
    send(peer, answer, sizeof answer - 1, MSG_NOSIGNAL);
    close(peer);
  });
  ConnectRequest request = loopback(listener.port());
  request.secure = true;
  request.server_name = "localhost";
  ConnectFailure failure;
  EXPECT_EQ(connect_stream(request, &failure), nullptr);
  server.join();
  EXPECT_EQ(failure.step, ConnectStep::secure);
  // The wording is left open; only that some reason is given counts.
  EXPECT_FALSE(failure.reason.empty());
}

}  // namespace
}  // namespace platform
