// connection_test -- name resolution and connecting under deadlines, on loopback.
#include "platform/connection.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/network.h"

namespace platform {
namespace {

// A listening loopback socket on a free port, closed at the end of the test.
class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 4);
    socklen_t size = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(fd_); }
  uint16_t port() const { return port_; }
  int accept_one() { return accept(fd_, nullptr, nullptr); }

 private:
  int fd_;
  uint16_t port_;
};

ConnectRequest loopback(uint16_t port) {
  ConnectRequest request;
  request.address = htonl(INADDR_LOOPBACK);
  request.port = port;
  request.connect_timeout_ms = 2000;
  request.idle_timeout_ms = 2000;
  return request;
}

TEST(ResolveIpv4, DottedAddressesNeedNoLookup) {
  EXPECT_EQ(resolve_ipv4("127.0.0.1"), htonl(INADDR_LOOPBACK));
  EXPECT_EQ(resolve_ipv4("10.0.0.200"), htonl(0x0A0000C8));
  EXPECT_EQ(resolve_ipv4("0.0.0.0"), 0u);
}

TEST(ConnectStream, RefusedConnectionNamesTheConnectStep) {
  uint16_t port;
  {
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
    ssize_t got = recv(peer, request, sizeof request, MSG_WAITALL);
    send(peer, request, static_cast<size_t>(got), 0);  // echoes the request back
    close(peer);
  });
  ConnectFailure failure;
  auto connection = connect_stream(loopback(listener.port()), &failure);
  ASSERT_NE(connection, nullptr);
  int error = 0;
  ASSERT_TRUE(connection->send_all("0123456789abcdef", &error));
  std::string received;
  char buffer[8];
  for (int calls = 0; calls < 100; ++calls) {
    int64_t n = connection->receive(buffer, sizeof buffer);
    if (n <= 0) {
      EXPECT_EQ(n, 0);
      break;
    }
    received.append(buffer, static_cast<size_t>(n));
  }
  connection->close();
  server.join();
  EXPECT_EQ(received, "0123456789abcdef");
}

TEST(ConnectStream, SilentServerEndsTheReceiveAtTheIdleLimit) {
  Listener listener;
  ConnectRequest request = loopback(listener.port());
  request.idle_timeout_ms = 200;
  ConnectFailure failure;
  auto connection = connect_stream(request, &failure);
  ASSERT_NE(connection, nullptr);
  int peer = listener.accept_one();
  auto start = std::chrono::steady_clock::now();
  char buffer[8];
  EXPECT_EQ(connection->receive(buffer, sizeof buffer), -1);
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
  EXPECT_FALSE(failure.reason.empty());
}

}  // namespace
}  // namespace platform
