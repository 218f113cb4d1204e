// path -- the path of an ftp link as the server is asked for it: its
// %-escapes decoded, and encoded again for a path found in a listing.
#pragma once

#include <string>

namespace ftp {

/// `url_path` with every %XX (two hex digits) replaced by its byte; a "%"
/// without two hex digits after it stays as it is. The result may hold CR,
/// LF or NUL: the caller refuses those before they reach a server.
std::string decoded_url_path(const std::string& url_path);

/// The reverse for a path taken from a listing: "%", CR, LF, NUL and other
/// control bytes become %XX, so decoding gives the path back and the text
/// fits on one script line.
std::string encoded_url_path(const std::string& path);

}  // namespace ftp
