// unchanged_lines -- the front of a buffer that line reading gives back as it stands.
#include "common/unchanged_lines.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "common/text_search.h"

namespace common {

namespace {

constexpr char kEndOfFileMark = 26;
// Patterns up to this length are checked on the way, at most this many
// comparisons per byte; a longer one is searched for first, in linear time.
constexpr size_t kCheckedOnTheWay = 16;

unsigned char folded(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return static_cast<unsigned char>(b - 'A') < 26 ? static_cast<unsigned char>(b | 0x20) : b;
}

bool pattern_at(const char* at, std::string_view pattern) {
  for (size_t k = 0; k < pattern.size(); ++k) {
    if (folded(at[k]) != folded(pattern[k])) return false;
  }
  return true;
}

// Byte by byte from `i` on (an empty `pattern` is none); `data` starts a
// line, so the byte before it is no CR.
UnchangedLines scan_bytes(const char* data, size_t size, size_t i, std::string_view pattern,
                          UnchangedLines plain) {
  const size_t l = pattern.size();
  for (; i < size; ++i) {
    char c = data[i];
    if (c == kEndOfFileMark) break;
    if (l > 0 && i + l <= size && folded(c) == folded(pattern[0]) &&
        pattern_at(data + i, pattern)) {
      break;
    }
    if (c != '\n') continue;
    if (i == 0 || data[i - 1] != '\r' || (i > 1 && data[i - 2] == '\r')) break;
    plain.end = i + 1;
    ++plain.count;
  }
  return plain;
}

#if defined(__x86_64__)

// The LFs of bits `lf` of the block at `at`.
void take_line_ends(unsigned lf, size_t at, UnchangedLines* plain) {
  if (lf == 0) return;
  plain->end = at + static_cast<size_t>(31 - __builtin_clz(lf)) + 1;
  plain->count += __builtin_popcount(lf);
}

__attribute__((target("avx2"))) __m256i fold_block(__m256i block) {
  __m256i moved = _mm256_add_epi8(block, _mm256_set1_epi8(static_cast<char>(0x80 - 'A')));
  __m256i capital = _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0x80 + 26)), moved);
  return _mm256_or_si256(block, _mm256_and_si256(capital, _mm256_set1_epi8(0x20)));
}

__attribute__((target("avx2"))) unsigned mask(__m256i a, __m256i b) {
  return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
}

// Thirty-two bytes at a time: line ends, CRs and byte 26 by masks, and the
// pattern only where two of its bytes both match.
__attribute__((target("avx2"))) UnchangedLines scan_blocks(const char* data, size_t size,
                                                           std::string_view pattern) {
  UnchangedLines plain;
  const size_t l = pattern.size();
  const size_t reach = l == 0 ? 1 : l;  // bytes the last load looks ahead, plus one
  const __m256i lf_byte = _mm256_set1_epi8('\n');
  const __m256i cr_byte = _mm256_set1_epi8('\r');
  const __m256i mark_byte = _mm256_set1_epi8(kEndOfFileMark);
  // Two bytes of the pattern filter the places to compare: its second and
  // its last, since a tag's first byte, '<', stands on every line of a page.
  const size_t probe = l >= 3 ? 1 : 0;
  const __m256i probe_byte = _mm256_set1_epi8(static_cast<char>(l ? folded(pattern[probe]) : 0));
  const __m256i last_byte = _mm256_set1_epi8(static_cast<char>(l ? folded(pattern[l - 1]) : 0));
  unsigned carried_cr = 0;  // CR bits of the two bytes before the block
  size_t i = 0;
  for (; i + 32 + reach - 1 <= size; i += 32) {
    __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    unsigned lf = mask(block, lf_byte), cr = mask(block, cr_byte);
    unsigned cr_before = (cr << 1) | (carried_cr >> 1);
    unsigned cr_two_before = (cr << 2) | carried_cr;
    unsigned faults = (lf & (~cr_before | cr_two_before)) | mask(block, mark_byte);
    if (l > 0) {
      __m256i probes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + probe));
      __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + l - 1));
      unsigned candidates =
          mask(fold_block(probes), probe_byte) & mask(fold_block(ends), last_byte);
      if (faults != 0) candidates &= (faults & (0u - faults)) - 1;
      for (; candidates != 0; candidates &= candidates - 1) {
        unsigned at = static_cast<unsigned>(__builtin_ctz(candidates));
        if (pattern_at(data + i + at, pattern)) {
          faults |= 1u << at;
          break;
        }
      }
    }
    if (faults != 0) {
      take_line_ends(lf & ((faults & (0u - faults)) - 1), i, &plain);
      return plain;
    }
    take_line_ends(lf, i, &plain);
    carried_cr = (cr >> 30) & 3;
  }
  return scan_bytes(data, size, i, pattern, plain);
}

bool has_avx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

}  // namespace

// Below, an empty `pattern` stands for none at all.
UnchangedLines unchanged_lines(std::string_view data, std::string_view pattern) {
  if (pattern.empty()) return UnchangedLines();
  if (pattern.size() > kCheckedOnTheWay) {
    // A match lies in one line (a pattern holds no LF), so the unchanged lines
    // end before the line it starts in.
    size_t match = find_ignoring_case(data, pattern);
    if (match != kNotFound) data = data.substr(0, match);
    pattern = {};
  }
#if defined(__x86_64__)
  if (has_avx2()) return scan_blocks(data.data(), data.size(), pattern);
#endif
  return scan_bytes(data.data(), data.size(), 0, pattern, UnchangedLines());
}

}  // namespace common
