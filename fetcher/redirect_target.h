// redirect_target -- where a Location value leads.
#pragma once

#include <string>

#include "fetcher/target_split.h"

namespace fetcher {

/// The Location value without the port 80 of a plain http address
/// ("http://host:80/a" becomes "http://host/a"). Other ports, ":80" further
/// on in the address and https addresses stay as they are.
std::string without_default_port(const std::string& location);

/// The URL a Location value leads to, resolved against `base`, the URL whose
/// response carried it. A relative value on a plain http page gives a URL
/// text without a scheme (as a command line may write it); on an https page
/// it keeps "https://". Blanks inside the value stay part of the URL; it
/// never names the target file.
std::string redirected_url(const std::string& location_value, const UrlParts& base);

}  // namespace fetcher
