// terminal_text -- text from outside made fit for a terminal: none of its
// bytes can move the cursor, clear the screen, set a title or ring the bell.
#include "platform/terminal_text.h"

namespace platform {

namespace {

// How many bytes at `at` are a control, 0 when none starts there.
size_t control_length(std::string_view bytes, size_t at, bool utf8_console) {
  auto byte = static_cast<unsigned char>(bytes[at]);
  if (byte == '\n' || byte == '\t') return 0;
  if (byte == '\r') return at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 0 : 1;
  if (byte < 0x20 || byte == 0x7f) return 1;
  // A C1 control in UTF-8: 0x9B is the terminal's one-byte CSI.
  if (utf8_console && byte == 0xc2 && at + 1 < bytes.size()) {
    auto next = static_cast<unsigned char>(bytes[at + 1]);
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
}

}  // namespace

bool needs_terminal_escapes(std::string_view bytes, bool utf8_console) {
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (control_length(bytes, at, utf8_console) > 0) return true;
  }
  return false;
}

std::string terminal_text(std::string_view bytes, bool utf8_console) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(bytes.size() + 16);
  for (size_t at = 0; at < bytes.size();) {
    size_t length = control_length(bytes, at, utf8_console);
    if (length == 0) {
      shown.push_back(bytes[at++]);
      continue;
    }
    for (size_t end = at + length; at < end; ++at) {
      auto byte = static_cast<unsigned char>(bytes[at]);
      shown += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return shown;
}

}  // namespace platform
