// size_text -- a byte count as a short text such as "121 KB".
#include "annotator/size_text.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text.h"

namespace annotator {

namespace {

struct Rung {
  double limit;    // sizes strictly below it take this rung
  double divisor;  // 0: the size as it is
  const char* unit;
};

constexpr double kKilo = 1024.0;
constexpr Rung kLadder[] = {
    {10 * kKilo, 0, " Bytes"},
    {10 * kKilo * kKilo, kKilo, " KB"},
    {10 * kKilo * kKilo * kKilo, kKilo* kKilo, " MB"},
    {10 * kKilo * kKilo * kKilo * kKilo, kKilo* kKilo* kKilo, " GB"},
};
constexpr double kTera = kKilo * kKilo * kKilo * kKilo;

std::string with_thousands_point(const std::string& text) {
  int64_t blank = common::position_of(1, text, " ");
  if (blank <= 4) return text;
  return common::left_part(text, blank - 4) + "." + common::part(text, blank - 3);
}

}  // namespace

std::string size_text(double size) {
  double n = std::floor(size / kTera + 0.5);
  const char* unit = " TB";
  for (const Rung& rung : kLadder) {
    if (size < rung.limit) {
      n = rung.divisor == 0 ? size : std::floor(size / rung.divisor + 0.5);
      unit = rung.unit;
      break;
    }
  }
  return with_thousands_point(common::number_text(n) + unit);
}

}  // namespace annotator
