// redirect_target -- where a Location value leads.
#include "fetcher/redirect_target.h"

#include "common/reference_resolution.h"
#include "common/text.h"

namespace fetcher {

// Shortens or resolves a Location value; the two functions share no state and do not call each
// other. Positions count from 1, and 0 stands for not found.
std::string without_default_port(const std::string& location) {
  int64_t scheme_end = common::position_of(1, location, "://");
  if (scheme_end == 0) return location;
  if (common::lower_cased(common::left_part(location, scheme_end - 1)) == "https") return location;
  int64_t host_start = scheme_end + 3;
  int64_t host_end = common::position_of(host_start, location, "/");
  if (host_end == 0) host_end = common::length(location) + 1;
  int64_t port_start = host_end - 3;
  if (port_start < host_start || common::part(location, port_start, 3) != ":80") return location;
  return common::left_part(location, port_start - 1) + common::part(location, host_end);
}

std::string redirected_url(const std::string& location_value, const UrlParts& base) {
  std::string location = common::trimmed(location_value);
  std::string scheme = base.secure ? "https://" : "http://";
  std::string url = common::resolved_reference(scheme + base.url_text, location);
  bool own_scheme = common::scheme_length(location) > 0;
  // Cuts off only a scheme taken from `base`; one written in the value stays.
  if (!own_scheme && !base.secure && common::starts_with(url, scheme)) {
    return common::part(url, common::length(scheme) + 1);
  }
  return url;
}

}  // namespace fetcher
