// fetch_argument -- a link target as the one argument pagefetch gets.
#include "annotator/fetch_argument.h"

#include "common/text.h"

namespace annotator {

namespace {

bool splits_argument(unsigned char byte) {
  return byte <= ' ' || byte == 0x7f;
}

}  // namespace

std::string fetch_argument(std::string_view link_target) {
  std::string argument = "===";
  common::append_percent_encoded(link_target, splits_argument, &argument);
  return argument;
}

}  // namespace annotator
