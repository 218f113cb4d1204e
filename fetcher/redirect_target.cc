// redirect_target -- where a Location value leads.
#include "fetcher/redirect_target.h"

#include "common/text.h"

namespace fetcher {

DirectoryPrefix directory_prefix_of(const UrlParts& url) {
  DirectoryPrefix prefix{url.url_text, url.secure};
  int64_t last_slash = 0;
  for (int64_t at = common::position_of(1, url.url_text, "/"); at > 0;
       at = common::position_of(at + 1, url.url_text, "/")) {
    last_slash = at;
  }
  if (last_slash >= 2) prefix.text = common::left_part(url.url_text, last_slash);
  return prefix;
}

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

std::string redirected_url(const std::string& location_value, const DirectoryPrefix& prefix) {
  std::string location = common::trimmed(location_value);
  if (common::position_of(1, location, "://") > 0) return location;
  std::string relative = split_url(location).url_text;
  const std::string& directory = prefix.text;
  int64_t first_slash = common::position_of(1, directory, "/");
  std::string host = first_slash == 0 ? directory : common::left_part(directory, first_slash - 1);
  std::string url;
  if (common::starts_with(relative, "/")) {
    url = host + relative;
  } else if (common::right_part(directory, 1) == "/") {
    url = directory + relative;
  } else {
    url = directory + "/" + relative;
  }
  return prefix.secure ? "https://" + url : url;
}

}  // namespace fetcher
