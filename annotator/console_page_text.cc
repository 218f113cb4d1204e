// console_page_text -- the page's own bytes (link targets, the placeholder)
// as the console shows them.
#include "annotator/console_page_text.h"

#include "platform/console.h"

namespace annotator {

std::string page_text_for_console(std::string_view bytes, PageEncoding encoding,
                                  bool utf8_console) {
  if (encoding == PageEncoding::undeclared) {
    encoding = is_valid_utf8(bytes) ? PageEncoding::utf8 : PageEncoding::windows_1252;
  }
  if (!utf8_console || encoding == PageEncoding::utf8) return std::string(bytes);
  std::u32string codes;
  append_decoded(bytes, encoding, &codes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char32_t code : codes) append_utf8(code, &text);
  return text;
}

void print_page_text(std::string_view bytes, PageEncoding encoding) {
  platform::console_write_as_is(
      page_text_for_console(bytes, encoding, platform::console_is_utf8()));
}

}  // namespace annotator
