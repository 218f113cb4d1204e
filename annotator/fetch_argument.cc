// fetch_argument -- a link target as the one argument pagefetch gets.
#include "annotator/fetch_argument.h"

namespace annotator {

namespace {

bool splits_argument(unsigned char byte) {
  return byte <= ' ' || byte == 0x7f;
}

}  // namespace

std::string fetch_argument(std::string_view link_target) {
  static const char kHexDigits[] = "0123456789ABCDEF";
  std::string argument = "===";
  for (char c : link_target) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (splits_argument(byte)) {
      argument += '%';
      argument += kHexDigits[byte >> 4];
      argument += kHexDigits[byte & 15];
    } else {
      argument += c;
    }
  }
  return argument;
}

}  // namespace annotator
