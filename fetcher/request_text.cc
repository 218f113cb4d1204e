// request_text -- the HTTP/1.0 request as it goes out.
#include "fetcher/request_text.h"

#include <cstring>

#include "common/text.h"

namespace fetcher {

namespace {

// Builds the text of a request line by line; the path first goes through a byte test that picks
// what is percent-encoded.
bool needs_encoding(unsigned char byte) {
  // strchr also matches the closing NUL of its list, but byte 0 is already caught by the range
  // test.
  return byte <= 32 || byte >= 127 || std::strchr("\"<>\\^`{|}", byte) != nullptr;
}

}  // namespace

std::string encoded_path(const std::string& path) {
  std::string encoded;
  common::append_percent_encoded(path, needs_encoding, &encoded);
  return encoded;
}

std::string request_head(RequestMethod method, const std::string& host, const std::string& path,
                         const std::string& version, const std::string& authorization) {
  // The slash is written here, so `path` comes without one: "dir/page.html" goes out as
  // "/dir/page.html", an empty path as "/".
  std::string head = method == RequestMethod::head ? "HEAD /" : "GET /";
  head += encoded_path(path) + " HTTP/1.0\r\n";
  head += "Host: " + host + "\r\n";
  head += "Connection: close\r\n";
  head += "User-Agent: PageFetch " + version + "\r\n";
  if (!authorization.empty()) head += "Authorization: " + authorization + "\r\n";
  return head;
}

}  // namespace fetcher
