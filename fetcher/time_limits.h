// time_limits -- how long pagefetch waits for a server.
#pragma once

namespace fetcher {

/// The connect (and TLS handshake) limit: the built-in setting, unless
/// PAGEFETCH_CONNECT_TIMEOUT_MS holds a positive number of milliseconds.
int connect_timeout_ms();

/// The longest wait for the next byte of a response: the built-in setting,
/// unless PAGEFETCH_IDLE_TIMEOUT_MS holds a positive number of milliseconds.
int idle_timeout_ms();

}  // namespace fetcher
