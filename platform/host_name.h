// host_name -- a host name as the resolver and the Host header need it.
#pragma once

#include <string>

namespace platform {

/// The ASCII form of `host` (UTF-8): a name with non-ASCII letters becomes
/// its IDNA2008 form with the UTS 46 mapping ("bücher.example" gives
/// "xn--bcher-kva.example"). An all-ASCII name, and one that has no such
/// form, come back unchanged.
std::string ascii_host_name(const std::string& host);

}  // namespace platform
