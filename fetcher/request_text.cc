// request_text -- the HTTP/1.0 request as it goes out.
#include "fetcher/request_text.h"

#include <cstring>

namespace fetcher {

namespace {

bool needs_encoding(unsigned char byte) {
  return byte <= 32 || byte >= 127 || std::strchr("\"<>\\^`{|}", byte) != nullptr;
}

}  // namespace

std::string encoded_path(const std::string& path) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : path) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (needs_encoding(byte)) {
      encoded += '%';
      encoded += kHexDigits[byte >> 4];
      encoded += kHexDigits[byte & 15];
    } else {
      encoded += c;
    }
  }
  return encoded;
}

std::string request_head(RequestMethod method, const std::string& host, const std::string& path,
                         const std::string& version) {
  std::string head = method == RequestMethod::head ? "HEAD /" : "GET /";
  head += encoded_path(path) + " HTTP/1.0\r\n";
  head += "Host: " + host + "\r\n";
  head += "Connection: close\r\n";
  head += "User-Agent: PageFetch " + version + "\r\n";
  return head;
}

}  // namespace fetcher
