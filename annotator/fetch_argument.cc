// fetch_argument -- a link target as the one argument pagefetch gets.
#include "annotator/fetch_argument.h"

#include "common/text.h"
#include "common/text_search.h"

namespace annotator {

namespace {

bool splits_argument(unsigned char byte) {
  // The byte must be unsigned: as a signed char, 0xe4 would be negative, pass for a control byte
  // and be escaped.
  return byte <= ' ' || byte == 0x7f;
}

}  // namespace

std::string take_user_info(std::string* argument) {
  std::string_view url = std::string_view(*argument).substr(argument->rfind("===", 0) == 0 ? 3 : 0);
  size_t offset = argument->size() - url.size();
  if (!common::starts_with_ignoring_case(url, "http://") &&
      !common::starts_with_ignoring_case(url, "https://"))
    return "";
  size_t host = url.find("://") + 3;
  // The authority ends where a browser ends it.
  size_t end = url.find_first_of("/?#\\", host);
  std::string_view authority = url.substr(host, end == std::string_view::npos ? end : end - host);
  // The last '@' ends the user info, so a@b:c%40d@h:81 splits into a@b:c%40d and h:81.
  size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return "";
  std::string entry = "PAGEFETCH_USER_INFO=" + std::string(authority.substr(0, at));
  argument->erase(offset + host, at + 1);
  return entry;
}

std::string fetch_argument(std::string_view link_target) {
  std::string argument = "===";
  common::append_percent_encoded(link_target, splits_argument, &argument);
  return argument;
}

}  // namespace annotator
