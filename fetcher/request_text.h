// request_text -- the HTTP/1.0 request as it goes out.
#pragma once

#include <string>

#include "fetcher/fetch_run.h"

namespace fetcher {

/// The path with every blank, control byte, byte of 127 or more and each of
/// "<>\^`{|} percent-encoded, so no link can split or bend the request line.
/// An existing %xx stays as it is.
std::string encoded_path(const std::string& path);

/// The request line and the Host, Connection and User-Agent lines, each with
/// CR LF, and an Authorization line when `authorization` is not empty; the
/// empty line that ends the request is not included.
std::string request_head(RequestMethod method, const std::string& host, const std::string& path,
                         const std::string& version, const std::string& authorization = "");

}  // namespace fetcher
