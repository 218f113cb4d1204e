// redirect_target -- where a Location value leads.
#pragma once

#include <string>

#include "fetcher/target_split.h"

namespace fetcher {

/// The base for relative Location values, taken at a run's first redirection.
struct DirectoryPrefix {
  std::string text;     // a URL text (no scheme) up to its last "/"
  bool secure = false;  // relative targets keep the scheme of that URL
};

/// The URL text up to and including its last "/" when that stands at
/// position 2 or later; else the whole URL text.
DirectoryPrefix directory_prefix_of(const UrlParts& url);

/// The Location value without the port 80 of a plain http address
/// ("http://host:80/a" becomes "http://host/a"). Other ports, ":80" further
/// on in the address and https addresses stay as they are.
std::string without_default_port(const std::string& location);

/// The URL a Location value leads to: the value itself when it holds "://",
/// else the value resolved against the directory prefix. Blanks inside the
/// value stay part of the URL; it never names the target file.
std::string redirected_url(const std::string& location_value, const DirectoryPrefix& prefix);

}  // namespace fetcher
