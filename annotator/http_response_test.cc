// http_response_test -- reading pagefetch's stored responses.
#include "annotator/http_response.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing/memory_folder.h"

namespace annotator {
namespace {

using testing_support::MemoryReader;

// The match is strict: "HTTP/" in capitals, a version that is not empty, one blank, then exactly
// three digits ended by a blank or by the end of the line. So "HTTP/1.1 2000 OK" gives 0 and not
// its first three digits, and a second blank before the code gives 0 as well.
TEST(StatusCodeOf, OnlyAnHttpStatusLineCounts) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {
      {"HTTP/1.0 200 OK", 200},
      {"HTTP/1.1 404 Not Found", 404},
      {"HTTP/2 503", 503},
      {"HTTP/1.1 200", 200},
      {"HTTP/1.1 2000 OK", 0},
      {"HTTP/1.1 20 OK", 0},
      {"HTTP/ 200 OK", 0},
      {"http/1.1 200 OK", 0},
      {"ICY 200 OK", 0},
      {"HTTP/1.1  200 OK", 0},
      {"", 0},
      {"HTTP/1.1 abc", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(status_code_of(c.line), c.code) << c.line;
}

// Size and verdict are judged apart from each other. "200 Document follows" still yields its
// length 7 though the verdict stays unknown, and a 404 answer keeps its length 9. The verdict
// needs the status line to end in "200 OK" or "404 Not Found" to the last byte: one trailing blank
// after "OK" makes it unknown.
TEST(ReadHeaderFacts, AgreeingLengthsAndTheStatusLineWin) {
  struct Case {
    // The whole answer as stored, header end and body included, since some cases check that later
    // lines do not change the verdict.
    std::string response;
    double size;
    Verdict verdict;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH: 5000\r\n\r\n", 5000, Verdict::ok},
      {"HTTP/1.1 200 OK\r\nContent-Length:5000\r\n\r\n", 5000, Verdict::ok},
      {"HTTP/1.0 200 Document follows\r\nContent-Length: 7\r\n\r\n", 7, Verdict::unknown},
      {"HTTP/1.0 200 OK \r\n\r\n", -1, Verdict::unknown},
      // lengths that disagree are none; a repeated one is still a length
      {"HTTP/1.0 200 OK\r\nContent-Length: 100\r\nContent-Length: 200\r\n\r\n", -1, Verdict::ok},
      {"HTTP/1.0 200 OK\r\nContent-Length: 7\r\nContent-Length: 7\r\n\r\n", 7, Verdict::ok},
      // a chunked answer states no length, whatever Content-Length says
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 9\r\n\r\n", -1,
       Verdict::ok},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\ntransfer-encoding: gzip, Chunked\r\n\r\n", -1,
       Verdict::ok},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\nContent-Length: 9\r\n\r\n", 9,
       Verdict::ok},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\n", 9, Verdict::not_found},
      {"HTTP/1.1 404 Not Found\r\n\r\n", -1, Verdict::not_found},
      {"HTTP/1.0 200 OK\r\nContent-Length: 1\r\nContent-Length: 1e3\r\n\r\n", -1, Verdict::ok},
      // Only the status line gives the verdict.
      {"HTTP/1.0 200 OK\n\nbody line 404 Not Found\n", -1, Verdict::ok},
      {"HTTP/1.1 500 Oops\r\nX-Note: 404 Not Found\r\n\r\n", -1, Verdict::unknown},
      {"HTTP/1.1 404 Not Found\r\nX-Note: 200 OK\r\n\r\n", -1, Verdict::not_found},
      {"\r\nHTTP/1.0 200 OK\r\n\r\n", -1, Verdict::unknown},
  };
  for (const Case& c : cases) {
    MemoryReader response(c.response);
    // The -1 handed in is what comes back where no usable length is stated, so an expected -1
    // means "none" and not a value that was read.
    HeaderFacts facts = read_header_facts(response, -1);
    EXPECT_EQ(facts.size, c.size) << c.response;
    EXPECT_EQ(facts.verdict, c.verdict) << c.response;
  }
}

// Only a plain whole number is a length; every other value is none at all.
TEST(ReadHeaderFacts, StatedLengths) {
  // The bound is 9007199254740991, which is 2^53 - 1: up to there a double holds each whole number
  // exactly, and 9007199254740992 is refused. A comma list counts as one length when its members
  // agree, so "42, 42" is 42, while an empty member as in "42," spoils the whole value. Leading
  // zeros are allowed: "00042" is 42.
  struct Case {
    std::string value;
    double size;
  } cases[] = {
      {"1e999", -1},
      {"1e308", -1},
      {"1e-5", -1},
      {"12.7", -1},
      {"-5", -1},
      {"-0", -1},
      {"+7", -1},
      {"0x10", -1},
      {"abc", -1},
      {"", -1},
      {"12 34", -1},
      {"9007199254740992", -1},
      {"9007199254740991", 9007199254740991.0},
      {" \t 123456 \t", 123456},
      {"0", 0},
      {"00042", 42},
      {"42, 42", 42},
      {"42,42,42", 42},
      {"42, 43", -1},
      {"42,", -1},
      {",42", -1},
  };
  for (const Case& c : cases) {
    // No blank is put after the colon, so the blanks and tabs around a value are exactly those the
    // case spells out.
    MemoryReader response("HTTP/1.0 200 OK\r\nContent-Length:" + c.value + "\r\n\r\n");
    EXPECT_EQ(read_header_facts(response, -1).size, c.size) << c.value;
  }
}

// The second line would give 200, so the expected 403 shows that the reading ends with the first
// line.
TEST(StoredStatusCode, ReadsOnlyTheFirstLine) {
  MemoryReader two_lines("HTTP/1.1 403 Forbidden\r\nHTTP/1.1 200 OK\r\n");
  EXPECT_EQ(stored_status_code(two_lines), 403);
  // 5000 bytes without a line end must give 0 like another malformed first line.
  MemoryReader no_line(std::string(5000, 'x'));
  EXPECT_EQ(stored_status_code(no_line), 0);
}

// The cases follow the order of the decision: a chunked body is decoded first, then a stated
// length of a 2xx answer is taken, and the body bytes are counted last. In the chunked case with
// "5;x=1" the result is 5 + 3 = 8: the chunk extension, the trailer and the stated 99999 add
// nothing.
TEST(DownloadedSize, StatedLengthOfA2xxAnswerElseTheBodyBytes) {
  // One header line of 70024 bytes, which pushes the header end past 65536 bytes. With a
  // Content-Length of 3 behind it the expected size is still 10, the counted body, and not the
  // stated 3.
  const std::string big_header = "HTTP/1.0 200 OK\r\nX-Pad: " + std::string(70000, 'p');
  struct Case {
    std::string response;
    double size;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 5001\r\n\r\n" + std::string(5001, 'b'), 5001},
      {"HTTP/1.1 200 OK\r\n\r\n", 0},
      {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\nabc", 3},
      // a part's length is no size: the total of its range is
      {"HTTP/1.1 206 Partial Content\r\ncontent-length:\t12 \r\n\r\nabc", -1},
      {"HTTP/1.1 206 Partial Content\r\nContent-Length: 3\r\n"
       "Content-Range: bytes 0-2/22000\r\n\r\nabc",
       22000},
      {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/*\r\n"
       "Content-Length: 3\r\n\r\nabcd",
       -1},
      // a length the answer states is taken as stated
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nabc", 7},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-Length: 7\r\n\r\nabc", 7},
      // lengths that disagree are none: the body is counted
      {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nContent-Length: 200\r\n\r\nabc", 3},
      // not a plain whole number: the body is counted
      {"HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nabc", 3},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5e3\r\n\r\nabc", 3},
      {"HTTP/1.1 200 OK\r\nContent-Length: \r\n\r\nabc", 3},
      // a length in the body, or of an answer that is no 2xx, does not count
      {"HTTP/1.1 200 OK\r\n\r\nContent-Length: 99\r\n", 20},
      {"HTTP/1.1 302 Found\r\nContent-Length: 99\r\n\r\nab", 2},
      {"no status line\r\nContent-Length: 99\r\n\r\nab", 2},
      // LF LF ends a header too, whichever end comes first
      {"HTTP/1.0 200 OK\nServer: x\n\nabc", 3},
      {"HTTP/1.0 200 OK\nServer: x\n\nab\r\n\r\ncd", 8},
      {"HTTP/1.0 200 OK\r\nServer: x\r\n\r\nab\n\ncd", 6},
      {"HTTP/1.0 200 OK\nContent-Length: 9\n\nabc", 9},
      // a chunked body is its data, a cut or broken one no size; chunked wins
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 0},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 99999\r\n\r\n"
       "5;x=1\r\nhello\r\n3\r\nabc\r\n0\r\nTrailer: t\r\n\r\n",
       8},
      {"HTTP/1.0 200 OK\nTransfer-Encoding: chunked\n\n2\nab\n0\n\n", 2},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", -1},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nhello world", -1},
      // the last coding decides: a chunked body coded again is not read as chunks
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n5\r\nhe",
       5},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", -1},
      // no header end at all: the whole answer
      {"HTTP/1.0 200 OK\r\nServer: x\r\nabc", 31},
      {"", 0},
      // a separator far into the file is still found
      {big_header + "\r\n\r\n" + std::string(10, 'b'), 10},
      {big_header + "\r\nContent-Length: 3\r\n\r\n" + std::string(10, 'b'), 10},
  };
  for (const Case& c : cases) {
    MemoryReader response(c.response);
    // The message shows 80 characters at most, because some of the responses are more than 70000
    // bytes long.
    EXPECT_EQ(downloaded_size(response), c.size) << c.response.substr(0, 80);
  }
}

// An answer that came but gives no size says why.
TEST(DownloadedSize, NoSizeAndItsReason) {
  // The chunk size 10000000000000000 is hexadecimal for 2^64, one more than an unsigned 64-bit
  // number holds, so it must be refused and not wrap round to 0, which would read as the last
  // chunk. A 204 or 304 answer reports no_body in spite of its stated length, and so does a 205
  // answer although two bytes follow its header.
  struct Case {
    std::string response;
    SizeProblem problem;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", SizeProblem::chunks_broken},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10000000000000000\r\nab\r\n0\r\n\r\n",
       SizeProblem::chunks_broken},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nab\r\n0\r\n\r\n",
       SizeProblem::chunks_broken},
      {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/*\r\n\r\nabc",
       SizeProblem::unknown_total},
      {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/22000\r\n"
       "Content-Range: bytes 0-2/33000\r\n\r\nabc",
       SizeProblem::totals_disagree},
      {"HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n", SizeProblem::no_body},
      {"HTTP/1.1 205 Reset Content\r\n\r\nab", SizeProblem::no_body},
      {"HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\nab", SizeProblem::no_body},
  };
  for (const Case& c : cases) {
    MemoryReader response(c.response);
    // Starts as none, so a reason found afterwards must have been written by the call.
    SizeProblem problem = SizeProblem::none;
    EXPECT_EQ(downloaded_size(response, &problem), -1) << c.response.substr(0, 80);
    EXPECT_EQ(problem, c.problem) << c.response.substr(0, 80);
  }
  MemoryReader sized("HTTP/1.1 200 OK\r\n\r\nabc");
  // Preset to a reason on purpose: when a size is found the call must set it back to none, so that
  // a caller who reuses the variable does not see the reason of an earlier answer.
  SizeProblem problem = SizeProblem::unknown_total;
  EXPECT_EQ(downloaded_size(sized, &problem), 3);
  EXPECT_EQ(problem, SizeProblem::none);
}

// The same rule seen from the header reading: the stated 12345 is dropped and the reason is kept
// in the facts, where downloaded_size gives it through its pointer.
TEST(ReadHeaderFacts, AnswersWithoutABodyStateNoSize) {
  MemoryReader no_content("HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n");
  HeaderFacts facts = read_header_facts(no_content, -1);
  EXPECT_EQ(facts.size, -1);
  EXPECT_EQ(facts.problem, SizeProblem::no_body);
}

// Moves the header end byte by byte over offset 65536. With 65534 bytes before it, CR LF CR LF
// takes offsets 65534 to 65537, two bytes on each side; LF LF is split when 65535 bytes come
// before it. A search that looked at each block by itself would miss these.
TEST(DownloadedSize, SeparatorAcrossTheReadChunks) {
  for (const char* separator : {"\r\n\r\n", "\n\n"}) {
    for (size_t before = 65530; before <= 65540; ++before) {
      // The "X" and the before - 1 letters make exactly `before` bytes ahead of the separator.
      MemoryReader response("X" + std::string(before - 1, 'h') + separator + "body");
      // A missed separator would show at once, since the whole answer would be counted: 65530 + 4
      // + 4 = 65538 instead of 4 in the first round.
      EXPECT_EQ(downloaded_size(response), 4) << before;
    }
  }
}

TEST(ReadHeaderFacts, PartialAnswersGiveTheirRangeTotal) {
  struct Case {
    const char* range;
    double size;
  } cases[] = {
      {"Content-Range: bytes 0-99/22000", 22000},
      {"content-range:bytes 100-199/22000 ", 22000},
      {"Content-Range: bytes 0-99/*", -1},
      {"Content-Range: bytes */22000", 22000},
      {"Content-Range: items 0-99/22000", -1},
      {"Content-Range: bytes 0-99/22e3", -1},
      {"Content-Range: bytes 0-99/1e5", -1},
      {"Content-Range: bytes 0-99/-5", -1},
      {"Content-Range: bytes 0-99/12345678901234567890", -1},
      {"Content-Range: bytes 0-99/junk", -1},
      {"Content-Range: bytes 0-99/22000\r\nContent-Range: bytes 0-99/33000", -1},
      {"Content-Range: bytes 0-99/22000\r\nContent-Range: bytes 100-199/22000", 22000},
      {"Content-Range: bytes 0-99/22000\r\nContent-Range: bytes 0-99/*", -1},
      {"X-None: 1", -1},
  };
  for (const Case& c : cases) {
    // Each answer also states the length 100, the length of the part. It must not come back as the
    // size, not even where the range gives no total.
    MemoryReader response(std::string("HTTP/1.1 206 Partial Content\r\n") + c.range +
                          "\r\nContent-Length: 100\r\n\r\n");
    EXPECT_EQ(read_header_facts(response, -1).size, c.size) << c.range;
  }
  // Only a 206 takes its range.
  MemoryReader whole(
      "HTTP/1.1 200 OK\r\nContent-Range: bytes 0-99/22000\r\nContent-Length: 100\r\n\r\n");
  // Here the roles are reversed: 100 is the size and the 22000 of the range is ignored.
  EXPECT_EQ(read_header_facts(whole, -1).size, 100);
}

// Interim answers before the final one are passed over; the rest reads as
// the final answer alone would.
TEST(FinalAnswer, InterimAnswersArePassedOver) {
  // An interim answer that never ends has no final answer behind it, so it is kept as it is:
  // status 100 and all its 27 bytes. Once a final answer is reached nothing more is skipped, so
  // the "100 Continue" text in the last case is a body of 25 bytes.
  struct Case {
    const char* label;
    std::string response;
    int status;
    double downloaded;
  } cases[] = {
      {"103 then 200",
       "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 200 OK\r\n\r\nhello", 200, 5},
      {"100 and 103",
       "HTTP/1.1 100 Continue\n\nHTTP/1.1 103 Early Hints\r\n\r\nHTTP/1.1 404 X\r\n\r\n", 404, 0},
      {"the length is the final answer's",
       "HTTP/1.1 100 Continue\r\nContent-Length: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: "
       "7\r\n\r\nabc",
       200, 7},
      {"an interim answer without an end", "HTTP/1.1 100 Continue\r\nX: y", 100, 27},
      {"no interim answer", "HTTP/1.0 200 OK\r\n\r\nHTTP/1.1 100 Continue\r\n\r\n", 200, 25},
  };
  for (const Case& c : cases) {
    std::unique_ptr<platform::FolderReader> answer =
        final_answer(std::make_unique<MemoryReader>(c.response));
    EXPECT_EQ(stored_status_code(*answer), c.status) << c.label;
    // Reads the same reader that the status check has just used, so the size must not depend on
    // where that reading stopped.
    EXPECT_EQ(downloaded_size(*answer), c.downloaded) << c.label;
  }
}

}  // namespace
}  // namespace annotator
