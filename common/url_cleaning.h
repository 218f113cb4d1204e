// url_cleaning -- a web or FTP address as browsers read it before they ask.
#pragma once

#include <string>
#include <string_view>

namespace common {

/// The part of an address after its "scheme://" as browsers read it for
/// http, https and ftp: the host (with any user and port) ends at the first
/// "/", "?", "#" or "\"; a "\" in the path is a "/"; the path's dot segments
/// ("." and "..", also written "%2e") are removed; a query that follows the
/// host directly gets the path "/" before it; the fragment is dropped.
std::string cleaned_address(std::string_view after_scheme);

/// `url` cleaned as cleaned_address cleans it when it starts with "http://",
/// "https://" or "ftp://" in any letter case; any other text as it is.
/// Gives `url` itself when nothing changes, else a view into `storage`
/// (which `url` may view into).
std::string_view cleaned_url(std::string_view url, std::string* storage);

/// Where the user information of an address's host part ("user:password@")
/// ends: the position after its last "@", 0 when it has none.
size_t user_info_end(std::string_view host_part);

}  // namespace common
