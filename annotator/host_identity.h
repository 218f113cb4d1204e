// host_identity -- one server however a page spells its links to it.
#pragma once

#include <string>
#include <string_view>

namespace annotator {

/// The server that `request_target` ("scheme://host[:port]/...") reaches,
/// as "host:port": the host in lower case and, for a name with non-ASCII
/// letters, in its ASCII ("xn--") form; the port as a number, the scheme's
/// own (80 for http, 443 for https, 21 for ftp) when none or none that is a
/// port number is written. So "http://A.example/", "http://a.example:80/"
/// and "https://a.example:80/" are one server, "https://a.example/" another.
std::string host_identity(std::string_view request_target);

}  // namespace annotator
