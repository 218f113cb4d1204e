// tls_connection -- TLS over a connected socket, verified against the
// system's trust store (OpenSSL's default paths, so SSL_CERT_FILE and
// SSL_CERT_DIR apply), with SNI.
#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstring>

#include "platform/network.h"
#include "platform/socket_stream.h"

namespace platform {

namespace {

struct ContextFree {
  void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SessionFree {
  void operator()(SSL* session) const { SSL_free(session); }
};
using ContextPtr = std::unique_ptr<SSL_CTX, ContextFree>;
using SessionPtr = std::unique_ptr<SSL, SessionFree>;

class TlsConnection : public Connection {
 public:
  TlsConnection(std::unique_ptr<SocketHandle> socket, ContextPtr context, SessionPtr session)
      : socket_(std::move(socket)), context_(std::move(context)), session_(std::move(session)) {}

  bool send_all(const std::string& bytes, int* error_number) override {
    if (bytes.empty()) return true;
    errno = 0;
    if (SSL_write(session_.get(), bytes.data(), static_cast<int>(bytes.size())) > 0) return true;
    *error_number = socket_error_number(errno != 0 ? errno : ECONNRESET);
    return false;
  }

  int64_t receive(char* buffer, size_t capacity) override {
    int n = SSL_read(session_.get(), buffer, static_cast<int>(capacity));
    if (n > 0) return n;
    return SSL_get_error(session_.get(), n) == SSL_ERROR_ZERO_RETURN ? 0 : -1;
  }

  void set_wait_limit(int milliseconds) override {
    set_socket_time_limit(socket_->fd(), milliseconds);
  }

  void close() override {
    if (session_) SSL_shutdown(session_.get());  // close_notify only, no wait for the answer
    session_.reset();
    socket_->shut_down_and_close();
  }

 private:
  std::unique_ptr<SocketHandle> socket_;
  ContextPtr context_;
  SessionPtr session_;
};

bool is_dotted_address(const std::string& name) {
  in_addr ignored;
  return inet_pton(AF_INET, name.c_str(), &ignored) == 1;
}

ContextPtr verifying_context() {
  ContextPtr context(SSL_CTX_new(TLS_client_method()));
  if (!context) return nullptr;
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
  // An HTTP/1.0 server ends the body by closing; without close_notify that
  // is still the end of the response, not an error.
  SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
  if (SSL_CTX_set_default_verify_paths(context.get()) != 1) return nullptr;
  return context;
}

// The name check: an address is matched against the certificate's IP
// entries and is never sent as SNI.
bool expect_name(SSL* session, const std::string& name) {
  if (is_dotted_address(name)) {
    return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), name.c_str()) == 1;
  }
  return SSL_set_tlsext_host_name(session, name.c_str()) == 1 &&
         SSL_set1_host(session, name.c_str()) == 1;
}

std::string handshake_failure_reason(SSL* session, int result) {
  long verdict = SSL_get_verify_result(session);
  if (verdict != X509_V_OK) {
    return std::string("certificate verify failed (") + X509_verify_cert_error_string(verdict) +
           ")";
  }
  unsigned long code = ERR_get_error();
  if (code != 0) {
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
  }
  if (errno == EAGAIN || errno == EWOULDBLOCK) return "no answer within the time limit";
  if (SSL_get_error(session, result) == SSL_ERROR_SYSCALL && errno != 0) {
    return std::strerror(errno);
  }
  return "the server ended the handshake";
}

}  // namespace

std::unique_ptr<Connection> open_tls(std::unique_ptr<SocketHandle> socket,
                                     const ConnectRequest& request, ConnectFailure* failure) {
  ERR_clear_error();
  ContextPtr context = verifying_context();
  SessionPtr session(context ? SSL_new(context.get()) : nullptr);
  if (!session || SSL_set_fd(session.get(), socket->fd()) != 1 ||
      !expect_name(session.get(), request.server_name)) {
    *failure = {ConnectStep::secure, 0, "TLS could not be set up"};
    return nullptr;
  }
  set_socket_time_limit(socket->fd(), request.connect_timeout_ms);
  errno = 0;
  int result = SSL_connect(session.get());
  if (result != 1) {
    *failure = {ConnectStep::secure, 0, handshake_failure_reason(session.get(), result)};
    return nullptr;
  }
  set_socket_time_limit(socket->fd(), request.idle_timeout_ms);
  return std::make_unique<TlsConnection>(std::move(socket), std::move(context), std::move(session));
}

}  // namespace platform
