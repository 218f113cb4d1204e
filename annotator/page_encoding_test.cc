// page_encoding_test -- what a page's start declares, and the decoders.
#include "annotator/page_encoding.h"

#include <gtest/gtest.h>

namespace annotator {
namespace {

using E = PageEncoding;

TEST(DeclaredEncoding, TheHtmlPrescan) {
  // The tag with charset=utf-8 is 20 bytes long. After 1010 bytes of padding only its first 14 lie
  // within 1024, and after 1007 only 17, which cuts the label to "utf"; after 990 it ends at byte
  // 1010 and counts.
  const std::string pad(1010, 'x');
  struct Case {
    std::string page;
    E encoding;
  } cases[] = {
      {"<html><head><meta charset=\"iso-8859-1\">", E::windows_1252},
      {"<META CHARSET=UTF-8>", E::utf8},
      {"<meta charset='  Latin1 '/>", E::windows_1252},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-15\">",
       E::iso_8859_15},
      {"<meta content='text/html;charset=\"windows-1252\"' http-equiv=content-type>",
       E::windows_1252},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset = utf-8\">", E::utf8},
      // UTF-16 in a page that is read as bytes can only be UTF-8
      {"<meta charset=utf-16le>", E::utf8},
      // the first known label wins; unknown ones are passed over
      {"<meta charset=koi8-x><meta charset=utf-8><meta charset=latin1>", E::utf8},
      {"<meta charset=utf-8 charset=latin1>", E::utf8},
      // a content without http-equiv, or another http-equiv, declares nothing
      {"<meta content=\"text/html; charset=utf-8\">", E::undeclared},
      {"<meta http-equiv=refresh content=\"5; charset=utf-8\">", E::undeclared},
      // comments, other tags and text declare nothing
      {"<!-- <meta charset=utf-8> --><p>charset=utf-8</p>", E::undeclared},
      {"<!-- <meta charset=utf-8> <meta charset=latin1>", E::undeclared},
      {"<metadata charset=utf-8>", E::undeclared},
      {"<p title='<meta charset=utf-8>'>", E::undeclared},
      {"<p title='<meta charset=utf-8>'><meta charset=latin1>", E::windows_1252},
      {"<!DOCTYPE html><html lang=de><head><meta charset=utf-8>", E::utf8},
      // only the first 1024 bytes count
      {pad + "<meta charset=utf-8>", E::undeclared},
      {pad.substr(0, 1007) + "<meta charset=utf-8>", E::undeclared},
      {pad.substr(0, 990) + "<meta charset=utf-8>", E::utf8},
      {"", E::undeclared},
  };
  for (const Case& c : cases)
    EXPECT_EQ(declared_encoding(c.page), c.encoding) << c.page.substr(0, 80);
}

TEST(EncodingOfPageStart, AByteOrderMarkDecides) {
  // The mark is the three bytes EF BB BF, and it outranks the label after it, which alone would
  // give windows-1252.
  EXPECT_EQ(encoding_of_page_start("\xEF\xBB\xBF<meta charset=iso-8859-1>"), E::utf8);
  EXPECT_EQ(encoding_of_page_start("\xEF\xBB\xBF<p>"), E::utf8);
  // not at the very start, or cut short: the declaration counts
  EXPECT_EQ(encoding_of_page_start(" \xEF\xBB\xBF<meta charset=iso-8859-1>"), E::windows_1252);
  EXPECT_EQ(encoding_of_page_start("\xEF\xBB<meta charset=iso-8859-1>"), E::windows_1252);
  EXPECT_EQ(encoding_of_page_start("<meta charset=iso-8859-15>"), E::iso_8859_15);
}

// Among the malformed texts, F6 starts no sequence, C3 and E2 82 lack continuation bytes, C0 AF
// spells 2F in two bytes, ED A0 80 gives D800 and F4 90 80 80 gives 110000.
TEST(Utf8, WellFormedOnly) {
  struct Case {
    // A literal is split before an "e" that follows a hex escape, because the escape would
    // otherwise take the letter in as one more hex digit.
    std::string text;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"gr\xC3\xB6\xC3\x9F"
       "e \xE2\x82\xAC \xF0\x9F\x98\x80",
       true},
      {"gr\xF6\xDF"
       "e",
       false},
      {"\xC3", false},
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE2\x82", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.text;
}

// Byte A4 tells the single-byte encodings apart: U+00A4 in windows-1252, the euro sign U+20AC in
// ISO-8859-15. Byte 81, which windows-1252 leaves unassigned, keeps its own number so that it can
// be written back.
TEST(Decoding, SingleByteTablesAndBack) {
  struct Case {
    E encoding;
    std::string bytes;
    std::u32string codes;
  } cases[] = {
      {E::windows_1252, "\xF6\x80\x9F\x81\xA4", U"\u00F6\u20AC\u0178\u0081\u00A4"},
      {E::iso_8859_15, "\xF6\x80\xA4\xBE", U"\u00F6\u0080\u20AC\u0178"},
      {E::utf8,
       "\xC3\xB6\xF6"
       "a",
       U"\u00F6\uFFFDa"},
  };
  for (const Case& c : cases) {
    // New for each case, as append_decoded adds to what is there.
    std::u32string codes;
    append_decoded(c.bytes, c.encoding, &codes);
    EXPECT_EQ(codes, c.codes) << c.bytes;
    // UTF-8 cannot make the round trip here: the stray F6 became U+FFFD, which encodes as EF BF
    // BD.
    if (c.encoding == E::utf8) continue;
    std::string back;
    for (char32_t code : codes) EXPECT_TRUE(append_encoded(code, c.encoding, &back));
    EXPECT_EQ(back, c.bytes);
  }
  std::string out;
  // U+0153 has a byte in windows-1252, 9C, but its neighbour U+0154 has none.
  EXPECT_FALSE(append_encoded(0x0153 + 1, E::windows_1252, &out));
  // ISO-8859-15 gives byte A4 to the euro sign, so U+00A4 has no byte left.
  EXPECT_FALSE(append_encoded(0x00A4, E::iso_8859_15, &out));
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace annotator
