// link_target -- a link target as it is requested.
#pragma once

#include <string>
#include <string_view>

#include "annotator/page_encoding.h"

namespace annotator {

/// What is requested for `target`, as a browser asks for it: the character
/// references (the named ones of HTML's table, &#NN; &#xHH;) decoded, the
/// fragment ("#" on) dropped, %-escapes in the host decoded when they give
/// UTF-8 and no byte a host may not hold, the bytes read in the page's
/// encoding (when it declares none: UTF-8 if the target is valid UTF-8, else
/// windows-1252), the host and path written in UTF-8 and the query (from
/// the first "?"; ftp links have none) in the page's encoding, a character
/// it cannot write as "%26%23NNN%3B", then the address cleaned as browsers
/// clean it (url_cleaning.h). pagefetch and the FTP client escape the bytes
/// past ASCII. A view into `target`, or into `storage` when something had
/// to be decoded.
std::string_view request_form(std::string_view target, PageEncoding page_encoding,
                              std::string* storage);

}  // namespace annotator
