// console_page_text -- the page's own bytes (link targets, the placeholder)
// as the console shows them.
#include "annotator/console_page_text.h"

#include "platform/console.h"

namespace annotator {

namespace {

// The encodings converted are of one byte per character, so a page's text
// can be converted in pieces: a huge placeholder costs a piece's memory.
constexpr size_t kPiece = 64 * 1024;

PageEncoding encoding_for(std::string_view bytes, PageEncoding encoding) {
  if (encoding != PageEncoding::undeclared) return encoding;
  return is_valid_utf8(bytes) ? PageEncoding::utf8 : PageEncoding::windows_1252;
}

std::string utf8_of(std::string_view bytes, PageEncoding encoding) {
  std::u32string codes;
  append_decoded(bytes, encoding, &codes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char32_t code : codes) append_utf8(code, &text);
  return text;
}

}  // namespace

void write_page_text(std::string_view bytes, PageEncoding encoding, bool utf8_console,
                     const std::function<void(std::string_view)>& write) {
  encoding = encoding_for(bytes, encoding);
  if (!utf8_console || encoding == PageEncoding::utf8) {
    write(bytes);
    return;
  }
  for (size_t at = 0; at < bytes.size(); at += kPiece) {
    write(utf8_of(bytes.substr(at, kPiece), encoding));
  }
}

void print_page_text(std::string_view bytes, PageEncoding encoding) {
  write_page_text(bytes, encoding, platform::console_is_utf8(), platform::console_write_as_is);
}

}  // namespace annotator
