// named_references -- the HTML standard's named character references, as an
// attribute value reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace annotator {

/// One name of the standard's table ("ouml;", or "ouml" for a legacy name
/// that may stand without its ";"), as its place in kNamedReferenceNames,
/// and the one or two characters it stands for (`second` 0 for one).
struct NamedReference {
  uint16_t offset;
  uint8_t length;
  char32_t first, second;
};

/// The generated table, sorted by name, and its names.
extern const char kNamedReferenceNames[];
extern const NamedReference kNamedReferences[];
extern const size_t kNamedReferenceCount;

inline std::string_view name_of(const NamedReference& entry) {
  return std::string_view(kNamedReferenceNames + entry.offset, entry.length);
}

/// The length of the named reference that `text` (what follows an "&")
/// starts with, its characters appended to `codes`; 0, with nothing
/// appended, when there is none. As in an attribute value: the longest name
/// wins, and a legacy name without ";" stays text before "=" or a letter or
/// digit.
size_t named_reference(std::string_view text, std::u32string* codes);

}  // namespace annotator
