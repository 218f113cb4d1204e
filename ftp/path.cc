// path -- the path of an ftp link as the server is asked for it: its
// %-escapes decoded, and encoded again for a path found in a listing.
#include "ftp/path.h"

namespace ftp {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decoded_url_path(const std::string& url_path) {
  std::string path;
  path.reserve(url_path.size());
  for (size_t i = 0; i < url_path.size(); ++i) {
    int high = i + 2 < url_path.size() && url_path[i] == '%' ? hex_value(url_path[i + 1]) : -1;
    int low = high >= 0 ? hex_value(url_path[i + 2]) : -1;
    if (low < 0) {
      path += url_path[i];
      continue;
    }
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

std::string encoded_url_path(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string url_path;
  url_path.reserve(path.size());
  for (char c : path) {
    auto byte = static_cast<unsigned char>(c);
    if (c != '%' && c != '"' && byte >= 32 && byte != 127) {
      url_path += c;
      continue;
    }
    url_path += '%';
    url_path += kHex[byte >> 4];
    url_path += kHex[byte & 15];
  }
  return url_path;
}

}  // namespace ftp
