// target_split -- an argument text split into URL, host, path and file name.
#include "fetcher/target_split.h"

#include "common/text.h"
#include "common/url_cleaning.h"

namespace fetcher {

// Turns an argument text into the address parts and the target file name that a fetch works with.
// split_target cuts the text at its first blank and hands the front to split_url, which removes
// the scheme, cleans the address, takes off the user, and then parts host from path. Cleaning has
// to precede the search for "@": "h?to=a@b" becomes "h/?to=a@b", whose "@" then lies behind the
// slash.
UrlParts split_url(const std::string& url) {
  UrlParts parts;
  std::string address = url;
  int64_t slashes = common::position_of(1, url, "//");
  if (slashes > 0) {
    parts.secure = common::lower_cased(common::left_part(url, slashes - 1)) == "https:";
    address = common::part(url, slashes + 2);
  }
  // Asked for as a browser asks, the same whether sizetags or a user gave it.
  parts.url_text = common::cleaned_address(address);
  size_t user_end =
      common::user_info_end(std::string_view(parts.url_text).substr(0, parts.url_text.find('/')));
  // user_end counts the "@" too: 13 for "autor:geheim@h", of which 12 are kept and 13 erased.
  if (user_end > 0) {
    parts.user_info = parts.url_text.substr(0, user_end - 1);
    parts.url_text.erase(0, user_end);
  }
  int64_t slash = common::position_of(1, parts.url_text, "/");
  if (slash == 0) {
    parts.host = parts.url_text;
  } else {
    parts.host = common::left_part(parts.url_text, slash - 1);
    parts.path = common::part(parts.url_text, slash + 1);
  }
  return parts;
}

TargetSplit split_target(const std::string& argument_text) {
  TargetSplit split;
  split.target_file_name = kDefaultTargetFileName;
  int64_t blank = common::position_of(1, argument_text, " ");
  // A blank at the very end names no file.
  if (blank == 0 || blank == common::length(argument_text)) {
    split.url = split_url(common::trimmed(argument_text));
    return split;
  }
  split.url = split_url(common::trimmed(common::left_part(argument_text, blank - 1)));
  std::string name = common::trimmed(common::part(argument_text, blank + 1));
  if (!name.empty()) split.target_file_name = name;
  return split;
}

}  // namespace fetcher
