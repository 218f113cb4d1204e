// basic_authorization -- the user and password of a URL as an HTTP
// Authorization value.
#pragma once

#include <string>

namespace fetcher {

/// "Basic " and the Base64 of `user_info` ("user:password", or a user alone,
/// as a URL writes it before its "@") with its %-escapes decoded, as browsers
/// send it for such a link.
std::string basic_authorization(const std::string& user_info);

}  // namespace fetcher
