// tls_connection -- TLS over a connected socket, verified against the
// system's trust store (OpenSSL's default paths, so SSL_CERT_FILE and
// SSL_CERT_DIR apply), with SNI.
#include "platform/tls_connection.h"

#include <arpa/inet.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/network.h"
#include "platform/socket.h"
#include "platform/tls_library.h"

namespace platform {

namespace {

// Only a loaded library makes contexts and sessions, so it is there to free them.
struct ContextFree {
  void operator()(SSL_CTX* context) const { tls_library()->SSL_CTX_free(context); }
};
struct SessionFree {
  void operator()(SSL* session) const { tls_library()->SSL_free(session); }
};
using ContextPtr = std::unique_ptr<SSL_CTX, ContextFree>;
using SessionPtr = std::unique_ptr<SSL, SessionFree>;

// Runs one TLS call on the non-blocking socket until it gives a result,
// waiting for the socket as the library asks, at most until `deadline`: a
// peer that dribbles a record byte by byte makes progress for the socket but
// none for the caller, so only a deadline over the whole call bounds it.
// The call's result; on a failure `error` is the library's error kind and
// `timed_out` tells whether the deadline ended it.
template <typename Call>
int drive(const TlsLibrary& tls, SSL* session, const Descriptor& socket, Deadline deadline,
          Call call, int* error, bool* timed_out) {
  *timed_out = false;
  while (true) {
    errno = 0;
    tls.ERR_clear_error();  // so that the error kind below is this call's
    int result = call();
    if (result > 0) return result;
    *error = tls.SSL_get_error(session, result);
    if (*error != SSL_ERROR_WANT_READ && *error != SSL_ERROR_WANT_WRITE) return result;
    int native_error = 0;
    SocketResult waited =
        wait_for_socket(socket, *error == SSL_ERROR_WANT_WRITE, deadline, &native_error);
    if (waited != SocketResult::done) {
      *timed_out = waited == SocketResult::timed_out;
      errno = native_error;
      return result;
    }
  }
}

class TlsConnection : public Connection {
 public:
  TlsConnection(const TlsLibrary& library, Descriptor socket, ContextPtr context,
                SessionPtr session)
      : tls_(library),
        socket_(std::move(socket)),
        context_(std::move(context)),
        session_(std::move(session)) {}

  SocketResult send_all(const std::string& bytes, Deadline deadline, int* error_number) override {
    if (bytes.empty()) return SocketResult::done;
    int error = 0;
    bool timed_out = false;
    auto write = [&] {
      return tls_.SSL_write(session_.get(), bytes.data(), static_cast<int>(bytes.size()));
    };
    if (drive(tls_, session_.get(), socket_, deadline, write, &error, &timed_out) > 0) {
      return SocketResult::done;
    }
    *error_number = socket_error_number(errno != 0 ? errno : ECONNRESET);
    return timed_out ? SocketResult::timed_out : SocketResult::failed;
  }

  SocketResult receive(char* buffer, size_t capacity, Deadline deadline,
                       size_t* received) override {
    *received = 0;
    int error = 0;
    bool timed_out = false;
    auto read = [&] { return tls_.SSL_read(session_.get(), buffer, static_cast<int>(capacity)); };
    int n = drive(tls_, session_.get(), socket_, deadline, read, &error, &timed_out);
    if (n > 0) {
      *received = static_cast<size_t>(n);
      return SocketResult::done;
    }
    if (timed_out) return SocketResult::timed_out;
    return error == SSL_ERROR_ZERO_RETURN ? SocketResult::closed : SocketResult::failed;
  }

  void close() override {
    if (session_) tls_.SSL_shutdown(session_.get());  // close_notify only, no wait for the answer
    session_.reset();
    socket_.shut_down_and_close();
  }

 private:
  const TlsLibrary& tls_;
  Descriptor socket_;
  ContextPtr context_;
  SessionPtr session_;
};

bool is_address_literal(const std::string& name) {
  in6_addr ignored;
  return inet_pton(AF_INET, name.c_str(), &ignored) == 1 ||
         inet_pton(AF_INET6, name.c_str(), &ignored) == 1;
}

ContextPtr verifying_context(const TlsLibrary& tls) {
  ContextPtr context(tls.SSL_CTX_new(tls.TLS_client_method()));
  if (!context) return nullptr;
  tls.SSL_CTX_ctrl(context.get(), SSL_CTRL_SET_MIN_PROTO_VERSION, TLS1_2_VERSION, nullptr);
  tls.SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
  // An HTTP/1.0 server ends the body by closing; without close_notify that
  // is still the end of the response, not an error.
  tls.SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
  if (tls.SSL_CTX_set_default_verify_paths(context.get()) != 1) return nullptr;
  return context;
}

// The name check: an address is matched against the certificate's IP
// entries and is never sent as SNI.
bool expect_name(const TlsLibrary& tls, SSL* session, const std::string& name) {
  if (is_address_literal(name)) {
    return tls.X509_VERIFY_PARAM_set1_ip_asc(tls.SSL_get0_param(session), name.c_str()) == 1;
  }
  return tls.SSL_ctrl(session, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                      const_cast<char*>(name.c_str())) == 1 &&
         tls.SSL_set1_host(session, name.c_str()) == 1;
}

std::string handshake_failure_reason(const TlsLibrary& tls, SSL* session, int result,
                                     bool timed_out) {
  if (timed_out) return "no answer within the time limit";
  long verdict = tls.SSL_get_verify_result(session);
  if (verdict != X509_V_OK) {
    return std::string("certificate verify failed (") + tls.X509_verify_cert_error_string(verdict) +
           ")";
  }
  unsigned long code = tls.ERR_get_error();
  if (code != 0) {
    char text[256];
    tls.ERR_error_string_n(code, text, sizeof text);
    return text;
  }
  if (errno == EAGAIN || errno == EWOULDBLOCK) return "no answer within the time limit";
  if (tls.SSL_get_error(session, result) == SSL_ERROR_SYSCALL && errno != 0) {
    return std::strerror(errno);
  }
  return "the server ended the handshake";
}

}  // namespace

std::unique_ptr<Connection> open_tls(Descriptor socket, const ConnectRequest& request,
                                     ConnectFailure* failure) {
  std::string load_error;
  const TlsLibrary* library = tls_library(&load_error);
  if (library == nullptr) {
    *failure = {ConnectStep::secure, 0, "TLS could not be set up (" + load_error + ")"};
    return nullptr;
  }
  const TlsLibrary& tls = *library;
  tls.ERR_clear_error();
  ContextPtr context = verifying_context(tls);
  SessionPtr session(context ? tls.SSL_new(context.get()) : nullptr);
  if (!session || tls.SSL_set_fd(session.get(), socket.fd()) != 1 ||
      !expect_name(tls, session.get(), request.server_name)) {
    *failure = {ConnectStep::secure, 0, "TLS could not be set up"};
    return nullptr;
  }
  int error = 0;
  bool timed_out = false;
  auto handshake = [&] { return tls.SSL_connect(session.get()); };
  int result =
      drive(tls, session.get(), socket, request.connect_deadline, handshake, &error, &timed_out);
  if (result != 1) {
    *failure = {ConnectStep::secure, 0,
                handshake_failure_reason(tls, session.get(), result, timed_out)};
    return nullptr;
  }
  return std::make_unique<TlsConnection>(tls, std::move(socket), std::move(context),
                                         std::move(session));
}

}  // namespace platform
