// page_encoding -- which character encoding a page is written in, as far as
// its link targets need it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace annotator {

/// The encodings a page can declare that a German page uses; `undeclared`
/// leaves the choice to each link target.
enum class PageEncoding { undeclared, utf8, windows_1252, iso_8859_15 };

/// The encoding a label names ("UTF-8", "latin1", " ISO-8859-15 "), blanks
/// around it and letter case aside; ISO-8859-1 and ASCII labels name
/// windows-1252 and UTF-16 labels UTF-8, as browsers read them in a page.
/// `undeclared` for a label of any other encoding.
PageEncoding encoding_of_label(std::string_view label);

/// The encoding the first 1024 bytes of a page declare in a <meta charset>
/// or a <meta http-equiv="Content-Type" content="...; charset=..."> tag, as
/// a browser's prescan finds it (comments skipped, the first known label
/// wins); `undeclared` when they declare none.
PageEncoding declared_encoding(std::string_view page_start);

/// The encoding of a page that starts with `page_start`: UTF-8 after a
/// UTF-8 byte order mark, whatever a <meta> says, as browsers sniff it;
/// else what its start declares.
PageEncoding encoding_of_page_start(std::string_view page_start);

/// The encoding of the page stored in `page_file`, read from its start.
PageEncoding page_encoding_of(const std::string& page_file);

/// True when `text` is well-formed UTF-8 (ASCII included).
bool is_valid_utf8(std::string_view text);

/// Appends the characters of `text`, in `encoding` (not `undeclared`), to
/// `codes`; a malformed UTF-8 sequence becomes U+FFFD.
void append_decoded(std::string_view text, PageEncoding encoding, std::u32string* codes);

/// Appends `code` in `encoding` (not `undeclared`); false, with nothing
/// appended, when the encoding has no byte for it.
bool append_encoded(char32_t code, PageEncoding encoding, std::string* out);

/// Appends `code` as UTF-8; a surrogate or a code past U+10FFFF becomes U+FFFD.
void append_utf8(char32_t code, std::string* out);

}  // namespace annotator
