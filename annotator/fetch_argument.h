// fetch_argument -- a link target as the one argument pagefetch gets.
#pragma once

#include <string>
#include <string_view>

namespace annotator {

/// "===" and the link target with every byte pagefetch would split or cut
/// the argument on (the blank, NUL and the other control bytes) written as
/// a %XX escape, so that the whole target stays its URL and never names a
/// file. pagefetch sends these escapes as they are, so the request asks for
/// the same resource; a '%' is left alone.
std::string fetch_argument(std::string_view link_target);

}  // namespace annotator
