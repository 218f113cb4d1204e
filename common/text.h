// text -- 1-based byte-string operations shared by both programs.
//
// Positions start at 1; a search result of 0 means "not found". Only A to Z
// have a letter case and trimming removes blanks (byte 32) only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

/// Position of the first `pattern` in `text` at or after `start`; 0 when there
/// is none, when either text is empty, or when `start` lies outside `text`.
/// Linear in the text whatever the pattern (see text_search.h).
int64_t position_of(int64_t start, const std::string& text, const std::string& pattern);

/// Up to `count` bytes from `start` on; a negative count means "to the end".
std::string part(const std::string& text, int64_t start, int64_t count = -1);

std::string left_part(const std::string& text, int64_t n);
std::string right_part(const std::string& text, int64_t n);

std::string left_trimmed(const std::string& text);
std::string right_trimmed(const std::string& text);
std::string trimmed(const std::string& text);

/// `text` without the blanks and tabs at its ends, as header values and
/// chunk size lines are read.
std::string_view without_blanks_and_tabs(std::string_view text);

/// Only A to Z fold: the other bytes of every encoding stay as they are.
/// Inline, for the tag scanner's loop over every byte of the page.
inline char lower_byte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lower_cased(const std::string& text);

/// `n` blanks; empty when n is 0 or less.
std::string blanks(int64_t n);

inline int64_t length(const std::string& text) {
  return static_cast<int64_t>(text.size());
}

/// True when `text` begins with `prefix`, compared byte for byte.
bool starts_with(const std::string& text, const std::string& prefix);

/// The value of a hex digit in either case; -1 for any other byte.
int hex_value(char c);

/// Appends `text` to `out` with every byte for which `escaped` holds written
/// as %XX (upper-case hex digits), every other byte as it is.
void append_percent_encoded(std::string_view text, bool (*escaped)(unsigned char),
                            std::string* out);

}  // namespace common
