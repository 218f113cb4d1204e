// reference_resolution -- a URL reference resolved against a base URL.
#pragma once

#include <cstddef>
#include <string>

namespace common {

/// `reference` resolved against the absolute URL `base` as RFC 3986
/// (section 5.2) resolves it: dot segments removed, the query kept, the
/// fragment dropped. A reference with a scheme of its own keeps it as written.
std::string resolved_reference(const std::string& base, const std::string& reference);

/// Length of the scheme before the first ":" of `text`, 0 when it has none.
size_t scheme_length(const std::string& text);

}  // namespace common
