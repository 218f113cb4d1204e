// fetch_limits -- how long pagefetch waits for a server and how much it takes.
#include "fetcher/fetch_limits.h"

#include <cstdlib>

#include "fetcher/settings.h"

namespace fetcher {

namespace {

// A positive whole number up to `highest` from the environment variable
// `name`; `built_in` when it is missing or anything else.
uint64_t limit_from_environment(const char* name, uint64_t built_in, uint64_t highest) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text < '0' || *text > '9') return built_in;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || value == 0 || value > highest) return built_in;
  return value;
}

constexpr uint64_t kDay = 24ULL * 3600 * 1000;

}  // namespace

int connect_timeout_ms() {
  return static_cast<int>(
      limit_from_environment("PAGEFETCH_CONNECT_TIMEOUT_MS", kConnectTimeoutMs, kDay));
}

int idle_timeout_ms() {
  return static_cast<int>(
      limit_from_environment("PAGEFETCH_IDLE_TIMEOUT_MS", kIdleTimeoutMs, kDay));
}

int64_t fetch_timeout_ms() {
  return static_cast<int64_t>(
      limit_from_environment("PAGEFETCH_FETCH_TIMEOUT_MS", kFetchTimeoutMs, 7 * kDay));
}

uint64_t max_response_bytes() {
  return limit_from_environment("PAGEFETCH_MAX_RESPONSE_BYTES", kMaxResponseBytes, UINT64_MAX / 2);
}

}  // namespace fetcher
