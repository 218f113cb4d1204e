// pool_size -- how many links are measured at once, in all and to one host.
#include "annotator/pool_size.h"

#include <algorithm>
#include <cstdint>

#include "platform/environment_setting.h"

namespace annotator {

namespace {

constexpr int kLeastDefaultTotal = 64;
constexpr int kMostTotal = 256;
// As browsers limit themselves, so no server sees more from one page by
// default; an author measuring their own server may allow it more.
constexpr int kDefaultPerHost = 6;
constexpr int kDefaultPerFtpHost = 2;
constexpr int kMostPerHost = 64;

int setting(const char* name, int built_in, int most) {
  uint64_t asked = platform::setting_from_environment(name, 0, UINT64_MAX);
  if (asked == 0) return built_in;
  return static_cast<int>(std::min<uint64_t>(asked, static_cast<uint64_t>(most)));
}

}  // namespace

int PoolSize::most_with(size_t hosts) const {
  if (total_set) return total;
  // Past the most hosts the total is the most anyway; counting no further
  // keeps the product from wrapping for "all hosts" (SIZE_MAX).
  uint64_t counted = std::min<uint64_t>(hosts, kMostTotal);
  uint64_t wanted = static_cast<uint64_t>(per_host) * counted;
  return static_cast<int>(std::clamp<uint64_t>(wanted, kLeastDefaultTotal, kMostTotal));
}

PoolSize pool_size_from_environment() {
  PoolSize size;
  size.total = setting("SIZETAGS_PARALLEL", 0, kMostTotal);
  size.total_set = size.total != 0;
  if (!size.total_set) size.total = kLeastDefaultTotal;
  int per_host = setting("SIZETAGS_PER_HOST", 0, kMostPerHost);
  size.per_host = per_host != 0 ? per_host : kDefaultPerHost;
  size.ftp_per_host = per_host != 0 ? per_host : kDefaultPerFtpHost;
  return size;
}

}  // namespace annotator
