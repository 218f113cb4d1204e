// text_search -- first occurrence of a pattern, in time linear in the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace common {

constexpr size_t kNotFound = static_cast<size_t>(-1);

/// Index of the first `pattern` in `text` (byte for byte), or kNotFound. An
/// empty pattern is found at 0. Time O(text + pattern), no extra memory: a
/// page may hold a placeholder of any length and lines of any length.
size_t find_exact(std::string_view text, std::string_view pattern);

/// The same with A to Z and a to z taken as one letter.
size_t find_ignoring_case(std::string_view text, std::string_view pattern);

/// Whether `text` starts with `prefix`, A to Z and a to z taken as one letter.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

}  // namespace common
