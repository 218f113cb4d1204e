// fetch_limits -- how long pagefetch waits for a server and how much it takes.
#include "fetcher/fetch_limits.h"

#include "fetcher/settings.h"
#include "platform/environment_setting.h"

namespace fetcher {

namespace {

constexpr uint64_t kDay = 24ULL * 3600 * 1000;

}  // namespace

int connect_timeout_ms() {
  return static_cast<int>(
      platform::setting_from_environment("PAGEFETCH_CONNECT_TIMEOUT_MS", kConnectTimeoutMs, kDay));
}

int idle_timeout_ms() {
  return static_cast<int>(
      platform::setting_from_environment("PAGEFETCH_IDLE_TIMEOUT_MS", kIdleTimeoutMs, kDay));
}

int64_t fetch_timeout_ms() {
  return static_cast<int64_t>(
      platform::setting_from_environment("PAGEFETCH_FETCH_TIMEOUT_MS", kFetchTimeoutMs, 7 * kDay));
}

uint64_t max_response_bytes() {
  return platform::setting_from_environment("PAGEFETCH_MAX_RESPONSE_BYTES", kMaxResponseBytes,
                                            UINT64_MAX / 2);
}

}  // namespace fetcher
