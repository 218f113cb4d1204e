// chunked_body_test -- chunk framing is dropped, and a broken stream is told apart.
#include "common/chunked_body.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

// Runs ChunkedBody over whole streams listed in tables and checks the decoded bytes together with
// the two end flags. The helper cuts a stream into pieces for a fresh decoder and gathers the
// outcome; a stream ends complete, malformed or, when cut short, neither. The last test needs no
// stream and checks names_chunked on header values alone.
struct Decoded {
  std::string data;
  bool complete;
  bool malformed;
};

// Fed in pieces of `piece_size`, so a line or a CR LF split between two
// receives is decoded as a whole one.
Decoded decode(const std::string& stream, size_t piece_size) {
  ChunkedBody chunks;
  Decoded result{"", false, false};
  // piece_size must be above 0 or the loop would not advance; substr shortens the last piece, and
  // an empty stream is never fed.
  for (size_t at = 0; at < stream.size(); at += piece_size) {
    chunks.feed(std::string_view(stream).substr(at, piece_size), &result.data);
  }
  result.complete = chunks.complete();
  result.malformed = chunks.malformed();
  EXPECT_EQ(chunks.decoded_length(), result.data.size());
  return result;
}

TEST(ChunkedBody, DecodesEveryWellFormedStream) {
  struct Case {
    const char* label;
    std::string stream;
    std::string data;
  } cases[] = {
      {"empty body", "0\r\n\r\n", ""},
      {"two chunks", "5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", "hello world"},
      {"hex sizes in both cases", "a\r\n0123456789\r\nB\r\nabcdefghijk\r\n0\r\n\r\n",
       "0123456789abcdefghijk"},
      {"extensions and blanks before them", "3;name=v\r\nabc\r\n2 ; x\r\nde\r\n0;last\r\n\r\n",
       "abcde"},
      {"trailer lines", "2\r\nok\r\n0\r\nChecksum: 1\r\nX-More: 2\r\n\r\n", "ok"},
      {"LF line ends", "2\nok\n0\n\n", "ok"},
      {"data holding CR LF and digits", "4\r\n\r\n0\r\r\n0\r\n\r\n", "\r\n0\r"},
      {"leading zeros", "0004\r\nabcd\r\n000\r\n\r\n", "abcd"},
  };
  for (const Case& c : cases) {
    // In pieces of 3 the second stream arrives as "5 CR LF", "hel", "lo CR", "LF 6 CR", so the CR
    // after the data must be remembered between calls; 1000 exceeds every stream here and feeds it
    // whole.
    for (size_t piece : {size_t{1}, size_t{3}, size_t{1000}}) {
      Decoded got = decode(c.stream, piece);
      EXPECT_EQ(got.data, c.data) << c.label << ", pieces of " << piece;
      EXPECT_TRUE(got.complete) << c.label << ", pieces of " << piece;
      EXPECT_FALSE(got.malformed) << c.label;
    }
  }
}

TEST(ChunkedBody, BytesAfterTheEndAreNotData) {
  // The trailer's empty line ends with the third piece, at byte 12, so the later pieces reach a
  // decoder that is already done.
  Decoded got = decode("2\r\nok\r\n0\r\n\r\n5\r\nextra\r\n", 4);
  EXPECT_EQ(got.data, "ok");
  EXPECT_TRUE(got.complete);
}

TEST(ChunkedBody, BrokenAndCutStreamsAreNeverComplete) {
  struct Case {
    const char* label;
    std::string stream;
    bool malformed;  // false: merely cut short
    std::string data;
  } cases[] = {
      {"no size", "\r\nabc\r\n0\r\n\r\n", true, ""},
      {"not hex", "zz\r\nabc\r\n0\r\n\r\n", true, ""},
      {"a sign", "-5\r\nabcde\r\n0\r\n\r\n", true, ""},
      {"junk after the size", "3 x\r\nabc\r\n0\r\n\r\n", true, ""},
      {"no line end after the data", "3\r\nabcX\r\n0\r\n\r\n", true, "abc"},
      {"a size past any length", "1000000000000000\r\nabc", true, ""},
      {"an endless size line", std::string(20000, '1'), true, ""},
      {"cut in the data", "a\r\n01234", false, "01234"},
      {"cut before the last chunk", "2\r\nok\r\n", false, "ok"},
      {"cut in the trailer", "2\r\nok\r\n0\r\n", false, "ok"},
      {"nothing at all", "", false, ""},
      {"a plain body", "<html>\r\nhello</html>\r\n", true, ""},
  };
  for (const Case& c : cases) {
    // The refused size has 16 digits, one more than allowed, and the endless line breaks once
    // 16384 bytes are held without an LF.
    Decoded got = decode(c.stream, 7);
    EXPECT_FALSE(got.complete) << c.label;
    EXPECT_EQ(got.malformed, c.malformed) << c.label;
    EXPECT_EQ(got.data, c.data) << c.label;
  }
}

TEST(ChunkedBody, OnlyTheLastCodingCounts) {
  EXPECT_TRUE(names_chunked("chunked"));
  EXPECT_TRUE(names_chunked(" Chunked "));
  EXPECT_TRUE(names_chunked("gzip, chunked"));
  EXPECT_FALSE(names_chunked("chunked, gzip"));
  EXPECT_FALSE(names_chunked("identity"));
  EXPECT_FALSE(names_chunked(""));
}

}  // namespace
}  // namespace common
