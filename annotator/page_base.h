// page_base -- the URL a page's relative links are resolved against.
#pragma once

#include <string>
#include <string_view>

namespace annotator {

/// Whether `url` is an absolute http or https URL (and ftp, with
/// `ftp_too`), with a host after its "://".
bool is_usable_base(std::string_view url, bool ftp_too);

/// The base of a run: the page's own, else the setting SIZETAGS_BASE (an
/// absolute http, https or ftp URL, for a page whose links are relative to
/// where it will be published), else empty. `setting_unusable` tells that
/// the setting was given but is no such URL.
std::string run_base(const std::string& page_file, bool page_mentions_base, bool* setting_unusable);

}  // namespace annotator
