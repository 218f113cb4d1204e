// url_reference -- a reference resolved against an absolute URL, as RFC 3986
// resolves it.
#pragma once

#include <cstddef>
#include <string>

namespace common {

/// Length of the scheme before the first ":" of `text`, 0 when it has none
/// ("mailto:x" has one; "files/a.zip" and "//host/a" have none).
size_t scheme_length(const std::string& text);

/// `reference` resolved against the absolute URL `base` as RFC 3986
/// (section 5.2) resolves it: dot segments removed, the query kept, the
/// fragment dropped. A reference with a scheme of its own keeps it as written.
std::string resolved_reference(const std::string& base, const std::string& reference);

}  // namespace common
