// refresh_target -- where a download page that refreshes sends its reader.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

/// How far into its body a page's meta refresh is looked for.
inline constexpr size_t kRefreshSearchLength = 8 * 1024;

/// How much of a stored response refresh_target_of_response needs: its
/// header and the start of its body, as far as a header may reasonably go.
inline constexpr size_t kRefreshResponseStart = 64 * 1024 + kRefreshSearchLength;

/// The URL a Refresh value ("0; url=/f.zip", "5;URL='/f.zip'") names, as
/// browsers read it; empty when it names none.
std::string refresh_url(std::string_view value);

/// The URL of the first <meta http-equiv="refresh" content="..."> of
/// `html` that names one, outside comments; empty when there is none.
std::string meta_refresh_url(std::string_view html);

/// The URL a stored response (its start, from its first byte) refreshes to:
/// only a 2xx text/html answer does, by its Refresh header or else by a meta
/// refresh in the first kRefreshSearchLength bytes of its (decoded) body.
/// Interim answers before it are passed over. Empty when there is none.
std::string refresh_target_of_response(std::string_view response_start);

}  // namespace common
