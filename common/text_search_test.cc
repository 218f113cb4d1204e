// text_search_test -- the linear searches against a plain reference search.
#include "common/text_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

namespace common {
namespace {

char folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

size_t reference_find(const std::string& text, const std::string& pattern, bool fold) {
  for (size_t at = 0; at + pattern.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < pattern.size() &&
           (fold ? folded(text[at + i]) == folded(pattern[i]) : text[at + i] == pattern[i])) {
      ++i;
    }
    if (i == pattern.size()) return at;
  }
  return kNotFound;
}

// Small alphabets make periodic patterns, near misses and overlaps common,
// which is where the factorisation and the remembered prefix can go wrong.
TEST(TextSearch, AgreesWithReferenceOnRandomTexts) {
  std::mt19937 random(12345);
  const std::string alphabets[] = {"ab", "aAb", "abc", "aB\xC4\xE4", "A@[Za`{z"};
  for (const std::string& alphabet : alphabets) {
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    for (int round = 0; round < 4000; ++round) {
      auto make = [&](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += alphabet[letter(random)];
        return s;
      };
      // Texts past the blocks of sixteen, patterns on both sides of the
      // length where the search changes its method.
      std::string text = make(random() % 80);
      std::string pattern = make(1 + random() % 24);
      ASSERT_EQ(find_exact(text, pattern), reference_find(text, pattern, false))
          << text << " / " << pattern;
      ASSERT_EQ(find_ignoring_case(text, pattern), reference_find(text, pattern, true))
          << text << " / " << pattern;
    }
  }
}

TEST(TextSearch, EdgesOfTextAndPattern) {
  EXPECT_EQ(find_exact("abc", ""), 0u);
  EXPECT_EQ(find_exact("", "a"), kNotFound);
  EXPECT_EQ(find_exact("ab", "abc"), kNotFound);
  EXPECT_EQ(find_exact("abc", "abc"), 0u);
  EXPECT_EQ(find_exact("xxabc", "abc"), 2u);
  EXPECT_EQ(find_exact(std::string("a\0b", 3), std::string("\0b", 2)), 1u);
  EXPECT_EQ(find_ignoring_case("<P><MB>x</Mb>", "</mb>"), 8u);
  EXPECT_EQ(find_ignoring_case("\xC4", "\xE4"), kNotFound);  // only A to Z fold
  EXPECT_TRUE(starts_with_ignoring_case("HTTPS://h", "https://"));
  EXPECT_FALSE(starts_with_ignoring_case("xhttp://h", "http://"));
  EXPECT_FALSE(starts_with_ignoring_case("http:", "http://"));
}

// Patterns that make a plain search compare the whole pattern at every
// position: each must take linear time in a 2 MiB text.
TEST(TextSearch, HardPatternsStayLinear) {
  const std::string text(2 * 1024 * 1024, 'a');
  const std::string patterns[] = {std::string(16000, 'a') + "b", "b" + std::string(16000, 'a'),
                                  std::string(8000, 'a') + "b" + std::string(8000, 'a')};
  for (const std::string& pattern : patterns) {
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(find_ignoring_case(text, pattern), kNotFound);
    EXPECT_EQ(find_exact(text, pattern), kNotFound);
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took.count(), 1.0) << pattern.size();
  }
}

}  // namespace
}  // namespace common
