// text_search -- first occurrence of a pattern, in time linear in the text.
//
// The two-way algorithm (Crochemore and Perrin): the pattern is cut at its
// critical factorisation, the right half is compared left to right and the
// left half right to left, and the shifts never make a byte be compared more
// than a bounded number of times. A last-byte table skips like Horspool's.
#include "common/text_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace common {

namespace {

struct Exact {
  static unsigned char fold(char c) { return static_cast<unsigned char>(c); }
#if defined(__SSE2__)
  static __m128i fold_block(__m128i block) {
    return block;
  }
#endif
};

struct IgnoringCase {
  static unsigned char fold(char c) {
    unsigned char b = static_cast<unsigned char>(c);
    return static_cast<unsigned char>(b - 'A') < 26 ? static_cast<unsigned char>(b | 0x20) : b;
  }
#if defined(__SSE2__)
  // A to Z get the 0x20 bit; moved so that 'A' is the lowest signed byte,
  // the capitals are the 26 lowest.
  static __m128i fold_block(__m128i block) {
    __m128i moved = _mm_add_epi8(block, _mm_set1_epi8(static_cast<char>(0x80 - 'A')));
    __m128i capital = _mm_cmplt_epi8(moved, _mm_set1_epi8(static_cast<char>(0x80 + 26)));
    return _mm_or_si128(block, _mm_and_si128(capital, _mm_set1_epi8(0x20)));
  }
#endif
};

// Up to this length a pattern is looked for at each place in turn: at most
// this many comparisons per byte of text, and none of the set-up the two-way
// search needs, which would cost more than the search of one page line.
constexpr size_t kShortPattern = 16;

struct Factorisation {
  size_t split;   // last index of the left half (kNotFound for an empty left half)
  size_t period;  // the period of the right half
};

// The maximal suffix of `pattern` for one order of bytes (`reversed` flips it).
template <typename Fold>
Factorisation maximal_suffix(std::string_view pattern, bool reversed) {
  size_t ip = kNotFound, jp = 0, k = 1, p = 1;
  while (jp + k < pattern.size()) {
    unsigned char a = Fold::fold(pattern[ip + k]), b = Fold::fold(pattern[jp + k]);
    if (a == b) {
      if (k == p) {
        jp += p;
        k = 1;
      } else {
        ++k;
      }
    } else if ((a > b) != reversed) {
      jp += k;
      k = 1;
      p = jp - ip;
    } else {
      ip = jp++;
      k = p = 1;
    }
  }
  return {ip, p};
}

template <typename Fold>
bool same(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (Fold::fold(a[i]) != Fold::fold(b[i])) return false;
  }
  return true;
}

template <typename Fold>
size_t two_way(std::string_view text, std::string_view pattern) {
  const size_t l = pattern.size();
  if (l == 0) return 0;
  if (l > text.size()) return kNotFound;

  // How far the window may move when its last byte is `c`.
  std::array<size_t, 256> skip;
  skip.fill(l);
  for (size_t i = 0; i < l; ++i) skip[Fold::fold(pattern[i])] = l - 1 - i;

  Factorisation first = maximal_suffix<Fold>(pattern, false);
  Factorisation second = maximal_suffix<Fold>(pattern, true);
  Factorisation f = second.split + 1 > first.split + 1 ? second : first;
  const size_t ms = f.split;
  size_t p = f.period;
  size_t remembered_after_shift;  // bytes known to match after a period shift
  if (same<Fold>(pattern.data(), pattern.data() + p, ms + 1)) {
    remembered_after_shift = l - p;
  } else {
    remembered_after_shift = 0;
    p = std::max(ms, l - ms - 1) + 1;
  }

  size_t at = 0, mem = 0;
  while (text.size() - at >= l) {
    const char* h = text.data() + at;
    size_t k = skip[Fold::fold(h[l - 1])];
    if (k != 0) {
      at += std::max(k, mem);
      mem = 0;
      continue;
    }
    for (k = std::max(ms + 1, mem); k < l && Fold::fold(pattern[k]) == Fold::fold(h[k]); ++k) {
    }
    if (k < l) {
      at += k - ms;
      mem = 0;
      continue;
    }
    for (k = ms + 1; k > mem && Fold::fold(pattern[k - 1]) == Fold::fold(h[k - 1]); --k) {
    }
    if (k <= mem) return at;
    at += p;
    mem = remembered_after_shift;
  }
  return kNotFound;
}

template <typename Fold>
size_t direct_search(std::string_view text, std::string_view pattern) {
  const size_t l = pattern.size();
  if (l > text.size()) return kNotFound;
  const unsigned char first = Fold::fold(pattern[0]);
  const size_t last_start = text.size() - l;
  size_t at = 0;
#if defined(__SSE2__)
  // Sixteen places at a time: only where both the first and the last byte
  // of the pattern match is the rest compared.
  const __m128i first_byte = _mm_set1_epi8(static_cast<char>(first));
  const __m128i last_byte = _mm_set1_epi8(static_cast<char>(Fold::fold(pattern[l - 1])));
  for (; at + 16 <= last_start + 1; at += 16) {
    const char* h = text.data() + at;
    __m128i starts = Fold::fold_block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)));
    __m128i ends = Fold::fold_block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + l - 1)));
    unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(starts, first_byte), _mm_cmpeq_epi8(ends, last_byte))));
    while (candidates != 0) {
      size_t i = static_cast<size_t>(__builtin_ctz(candidates));
      if (same<Fold>(h + i + 1, pattern.data() + 1, l - 1)) return at + i;
      candidates &= candidates - 1;
    }
  }
#endif
  for (; at <= last_start; ++at) {
    if (Fold::fold(text[at]) == first &&
        same<Fold>(text.data() + at + 1, pattern.data() + 1, l - 1)) {
      return at;
    }
  }
  return kNotFound;
}

template <typename Fold>
size_t search(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  if (pattern.size() <= kShortPattern) return direct_search<Fold>(text, pattern);
  return two_way<Fold>(text, pattern);
}

}  // namespace

size_t find_exact(std::string_view text, std::string_view pattern) {
  return search<Exact>(text, pattern);
}

size_t find_ignoring_case(std::string_view text, std::string_view pattern) {
  return search<IgnoringCase>(text, pattern);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         find_ignoring_case(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace common
