// basic_authorization -- the user and password of a URL as an HTTP
// Authorization value.
#include "fetcher/basic_authorization.h"

#include <cstdint>

#include "common/text.h"

namespace fetcher {

namespace {

// A "%" without two hex digits after it stays as it is, as browsers keep it.
std::string percent_decoded(const std::string& text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    int high = at + 2 < text.size() && text[at] == '%' ? common::hex_value(text[at + 1]) : -1;
    int low = high >= 0 ? common::hex_value(text[at + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

std::string base64(const std::string& bytes) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    size_t count = bytes.size() - at < 3 ? bytes.size() - at : 3;
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) {
      group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    }
    for (size_t i = 0; i < 4; ++i) {
      encoded += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 63] : '=';
    }
  }
  return encoded;
}

}  // namespace

std::string basic_authorization(const std::string& user_info) {
  std::string pair = user_info;
  // A user without a password sends an empty one.
  if (pair.find(':') == std::string::npos) pair += ':';
  size_t colon = pair.find(':');
  return "Basic " + base64(percent_decoded(pair.substr(0, colon)) + ":" +
                           percent_decoded(pair.substr(colon + 1)));
}

}  // namespace fetcher
