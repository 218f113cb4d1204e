// target_split -- an argument text split into URL, host, path and file name.
#pragma once

#include <string>

#include "common/exchange_files.h"

namespace fetcher {

using common::kDefaultTargetFileName;

struct UrlParts {
  std::string url_text;   // without the scheme and its "//", and without a user
  std::string host;       // before the first "/", a port included
  std::string user_info;  // "user:password" before an "@" in the host part, as written
  std::string path;       // after the first "/"
  bool secure = false;    // the scheme was https, in any letter case
};

struct TargetSplit {
  UrlParts url;
  std::string target_file_name;
};

/// Splits one URL: everything up to the first "//" is dropped, the rest is
/// cleaned as browsers clean an address (url_cleaning.h), the host ends at
/// the next "/", and a user and password before its last "@" are kept apart.
UrlParts split_url(const std::string& url);

/// Splits "URL [filename]" at its first blank; the file name defaults to
/// pagefetch.out when none (or only blanks) follow the URL.
TargetSplit split_target(const std::string& argument_text);

}  // namespace fetcher
