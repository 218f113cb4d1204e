// tls_library -- the TLS library, loaded when a secure connection first needs it.
//
// pagefetch starts once for every link of a page and most links are plain
// http: loading the library only for https keeps its mapping, relocation and
// start-up out of every other start. The functions are reached through the
// table below, with the types the library's own headers declare.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <string>

namespace platform {

// clang-format off
#define PLATFORM_TLS_FUNCTIONS(F)       \
  F(TLS_client_method)                  \
  F(SSL_CTX_new)                        \
  F(SSL_CTX_free)                       \
  F(SSL_CTX_ctrl)                       \
  F(SSL_CTX_set_verify)                 \
  F(SSL_CTX_set_options)                \
  F(SSL_CTX_set_default_verify_paths)   \
  F(SSL_new)                            \
  F(SSL_free)                           \
  F(SSL_ctrl)                           \
  F(SSL_set_fd)                         \
  F(SSL_set1_host)                      \
  F(SSL_get0_param)                     \
  F(SSL_connect)                        \
  F(SSL_read)                           \
  F(SSL_write)                          \
  F(SSL_shutdown)                       \
  F(SSL_get_error)                      \
  F(SSL_get_verify_result)              \
  F(X509_VERIFY_PARAM_set1_ip_asc)      \
  F(X509_verify_cert_error_string)      \
  F(ERR_get_error)                      \
  F(ERR_error_string_n)                 \
  F(ERR_clear_error)
// clang-format on

struct TlsLibrary {
#define PLATFORM_TLS_FIELD(name) decltype(&::name) name = nullptr;
  PLATFORM_TLS_FUNCTIONS(PLATFORM_TLS_FIELD)
#undef PLATFORM_TLS_FIELD
};

/// The library's functions, loaded on the first call and kept for the run;
/// null when the library or one of its functions cannot be found, with
/// `error` (when given) saying which.
const TlsLibrary* tls_library(std::string* error = nullptr);

}  // namespace platform
