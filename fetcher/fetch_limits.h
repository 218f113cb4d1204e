// fetch_limits -- how long pagefetch waits for a server and how much it takes.
#pragma once

#include <cstdint>

namespace fetcher {

/// The connect limit, for name resolution, the TCP connects and the TLS
/// handshake together: the built-in setting, unless
/// PAGEFETCH_CONNECT_TIMEOUT_MS holds a positive number of milliseconds.
int connect_timeout_ms();

/// The longest wait for the next byte of a response: the built-in setting,
/// unless PAGEFETCH_IDLE_TIMEOUT_MS holds a positive number of milliseconds.
int idle_timeout_ms();

/// The longest a run may last, its redirections included: the built-in
/// setting, unless PAGEFETCH_FETCH_TIMEOUT_MS holds a positive
/// number of milliseconds.
int64_t fetch_timeout_ms();

/// The most bytes a response may have: the built-in setting, unless
/// PAGEFETCH_MAX_RESPONSE_BYTES holds a positive number of bytes.
uint64_t max_response_bytes();

}  // namespace fetcher
