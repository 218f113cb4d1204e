// host_identity -- one server however a page spells its links to it.
#include "annotator/host_identity.h"

#include <algorithm>
#include <cstdint>

#include "common/port_number.h"
#include "common/text.h"
#include "common/url_cleaning.h"
#include "platform/host_name.h"

namespace annotator {

namespace {

// Reduces a link target to "host:port", so that different spellings of one server compare equal as
// plain strings. host_identity cuts off the scheme and everything from the first "/", "?" or "#",
// splits the rest where the name ends, and takes the scheme's port when no usable one is written.
// The helpers keep no state.
uint32_t default_port(std::string_view scheme) {
  std::string lower = common::lower_cased(std::string(scheme));
  if (lower == "https") return 443;
  if (lower == "ftp") return 21;
  return 80;
}

// Where the name of "name:port" or "[v6]:port" ends.
size_t end_of_name(std::string_view host) {
  // The colons inside brackets belong to the address, so the name ends after "]".
  if (!host.empty() && host.front() == '[') {
    size_t close = host.find(']');
    return close == std::string_view::npos ? host.size() : close + 1;
  }
  // Without a colon, find gives npos, the largest size_t, and min turns it into the full length.
  return std::min(host.find(':'), host.size());
}

}  // namespace

std::string host_identity(std::string_view request_target) {
  size_t scheme_end = request_target.find("://");
  std::string_view scheme =
      scheme_end == std::string_view::npos ? "" : request_target.substr(0, scheme_end);
  size_t start = scheme_end == std::string_view::npos ? 0 : scheme_end + 3;
  std::string_view host = request_target.substr(start);
  host = host.substr(0, host.find_first_of("/?#\\"));
  // A user and password name no other server.
  host.remove_prefix(common::user_info_end(host));
  size_t name_end = end_of_name(host);
  std::string_view port_text = host.substr(name_end);
  uint32_t port = 0;
  if (port_text.size() > 1 && port_text.front() == ':')
    port = common::port_number(port_text.substr(1));
  if (port == 0) port = default_port(scheme);
  std::string name =
      common::lower_cased(platform::ascii_host_name(std::string(host.substr(0, name_end))));
  return name + ":" + std::to_string(port);
}

}  // namespace annotator
