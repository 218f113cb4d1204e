// named_references -- the HTML standard's named character references, as an
// attribute value reads them.
#include "annotator/named_references.h"

#include <algorithm>

namespace annotator {

namespace {

// The longest name of the table, "CounterClockwiseContourIntegral;".
constexpr size_t kLongestName = 32;

bool is_alphanumeric(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

const NamedReference* find_name(std::string_view name) {
  const NamedReference* end = kNamedReferences + kNamedReferenceCount;
  const NamedReference* found = std::lower_bound(
      kNamedReferences, end, name,
      [](const NamedReference& entry, std::string_view key) { return name_of(entry) < key; });
  return found != end && name_of(*found) == name ? found : nullptr;
}

size_t append(const NamedReference& entry, std::u32string* codes) {
  *codes += entry.first;
  if (entry.second != 0) *codes += entry.second;
  return entry.length;
}

}  // namespace

size_t named_reference(std::string_view text, std::u32string* codes) {
  size_t run = 0;
  while (run < text.size() && run < kLongestName && is_alphanumeric(text[run])) ++run;
  if (run == 0) return 0;
  // Every name is letters and digits, so "name;" matches only the whole run.
  if (run < text.size() && text[run] == ';') {
    if (const NamedReference* entry = find_name(text.substr(0, run + 1))) {
      return append(*entry, codes);
    }
  }
  for (size_t length = run; length > 0; --length) {
    const NamedReference* entry = find_name(text.substr(0, length));
    if (entry == nullptr) continue;
    bool followed_by_text =
        length < text.size() && (text[length] == '=' || is_alphanumeric(text[length]));
    return followed_by_text ? 0 : append(*entry, codes);
  }
  return 0;
}

}  // namespace annotator
