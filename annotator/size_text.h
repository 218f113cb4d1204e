// size_text -- a byte count as a short text such as "121 KB".
#pragma once

#include <string>

namespace annotator {

/// Bytes below 10240, then KB, MB, GB and TB (powers of 1024), halves rounded
/// up, with one thousands point when the number has four or more characters.
std::string size_text(double size);

}  // namespace annotator
