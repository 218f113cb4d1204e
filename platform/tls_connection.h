// tls_connection -- the TLS kind of connection, made over a connected socket.
#pragma once

#include <memory>

#include "platform/connection.h"
#include "platform/socket.h"

namespace platform {

/// A TLS connection over `socket`, verified as `request` asks; null with
/// `failure` filled when the handshake or the verification fails.
std::unique_ptr<Connection> open_tls(Descriptor socket, const ConnectRequest& request,
                                     ConnectFailure* failure);

}  // namespace platform
