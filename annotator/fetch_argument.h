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

/// The user and password of an http or https link, taken out of its
/// `argument` (made by fetch_argument) so that no other user of the machine
/// reads them in the process list: the "PAGEFETCH_USER_INFO=user:password"
/// entry that hands them to pagefetch in its environment instead; empty,
/// with `argument` unchanged, when the link has none.
std::string take_user_info(std::string* argument);

}  // namespace annotator
