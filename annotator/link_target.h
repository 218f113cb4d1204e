// link_target -- the link target of a page line, as the page writes it and
// as it is requested.
#pragma once

#include <string>
#include <string_view>

#include "annotator/page_encoding.h"

namespace annotator {

/// The first link target on `line` that holds "://", as the page writes it
/// (a view into `line`). An attribute is `href` after a blank, a tab or the
/// line start, outside text between tags; blanks and tabs may stand around
/// "="; the value is in double quotes, in single quotes, or unquoted up to a
/// blank, tab or ">"; blanks and tabs at its ends do not count. False when no
/// such target comes before the first value that does not end on the line.
/// `in_tag` when the line starts inside a tag begun on an earlier line;
/// else, up to its first "<" or ">", the line may be either.
bool find_absolute_target(std::string_view line, bool in_tag, std::string_view* target);
inline bool find_absolute_target(std::string_view line, std::string_view* target) {
  return find_absolute_target(line, false, target);
}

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
