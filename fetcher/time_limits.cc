// time_limits -- how long pagefetch waits for a server.
#include "fetcher/time_limits.h"

#include <cstdlib>

#include "fetcher/settings.h"

namespace fetcher {

namespace {

// Reads a time limit from the environment at each call and falls back to the built-in one unless
// the text is a number from 1 to 86400000, one day in milliseconds; "12x" stops at the x and falls
// back.
int limit_from_environment(const char* name, int built_in) {
  const char* text = std::getenv(name);
  if (text == nullptr) return built_in;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value <= 0 || value > 24L * 3600 * 1000) return built_in;
  return static_cast<int>(value);
}

}  // namespace

int connect_timeout_ms() {
  return limit_from_environment("PAGEFETCH_CONNECT_TIMEOUT_MS", kConnectTimeoutMs);
}

int idle_timeout_ms() {
  return limit_from_environment("PAGEFETCH_IDLE_TIMEOUT_MS", kIdleTimeoutMs);
}

}  // namespace fetcher
