// response_bound_test -- the size limit, the header limit and HEAD's end.
#include "fetcher/response_bound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fetcher {
namespace {

// Feeds responses to a ResponseBound in chosen pieces and checks how many bytes of each piece are
// kept and why the download ends. Each row of the first table is one download, whose pieces go in
// order through the same object, because matched separator bytes, the header and the running total
// carry over from piece to piece. The second table checks stated_body_length alone, on complete
// headers.
struct Case {
  const char* name;
  uint64_t size_limit;
  bool header_only;
  std::vector<std::string> pieces;
  std::vector<uint64_t> kept;  // per piece, up to the one that ends the download
  PieceEnd end;                // of the last piece taken
};

// Holds no CR or LF, so no header end can be found inside it. Cases cut some bytes off its front
// to land just below the limit: substr(4) and a separator of 4 bytes make a header of exactly
// kHeaderLimit, which still counts as whole.
const std::string kMiB(kHeaderLimit, 'h');

// Where several ends are possible the table fixes which one wins: the size limit goes before the
// header limit and before a complete body, and a chunked body goes before a Content-Length.
// UINT64_MAX / 2 as size limit keeps that limit out of the way, so that the header limit decides.
TEST(ResponseBound, KeepsWhatTheLimitsAllow) {
  // In "stated body complete" the header takes 17 + 19 + 2 = 38 bytes, so the response is complete
  // at 42: the first piece brings 40, the second the last 2. In "the length after an interim
  // answer" the headers take 44 + 38 = 82 bytes and the end comes at 87; the length 1 of the 100
  // answer would have ended it within the first piece.
  const Case cases[] = {
      {"body goes on", 100, false, {"HTTP/1.0 200\r\n\r\nab", "cd"}, {18, 2}, PieceEnd::more},
      {"size limit inside a piece",
       20,
       false,
       {"HTTP/1.0 200\r\n\r\nab", "cdef"},
       {18, 2},
       PieceEnd::size_limit},
      {"HEAD stops at the separator",
       100,
       true,
       {"HTTP/1.0 200\r\n\r\nbody"},
       {16},
       PieceEnd::header_done},
      {"separator split over pieces",
       100,
       true,
       {"H\r\n", "\r", "\nbody"},
       {3, 1, 1},
       PieceEnd::header_done},
      {"CR CR LF CR LF still ends it", 100, true, {"H\r\r\n\r\nx"}, {6}, PieceEnd::header_done},
      {"LF LF ends it too", 100, true, {"H\n\nx"}, {3}, PieceEnd::header_done},
      {"LF LF split over pieces", 100, true, {"H\n", "\nx"}, {2, 1}, PieceEnd::header_done},
      {"LF CR LF is no separator", 100, true, {"H\n\r\nx"}, {5}, PieceEnd::more},
      {"header without end cut at 1 MiB",
       UINT64_MAX / 2,
       false,
       {kMiB.substr(10), kMiB},
       {kHeaderLimit - 10, 10},
       PieceEnd::header_limit},
      {"separator past 1 MiB is too late",
       UINT64_MAX / 2,
       false,
       {kMiB + "\r\n\r\nbody"},
       {kHeaderLimit},
       PieceEnd::header_limit},
      {"header of exactly 1 MiB is whole",
       UINT64_MAX / 2,
       false,
       {kMiB.substr(4), "\r\n\r\n", "body"},
       {kHeaderLimit - 4, 4, 4},
       PieceEnd::more},
      {"a smaller size limit comes first", 50, false, {kMiB}, {50}, PieceEnd::size_limit},
      // A stated length ends the download once the body has it all, even
      // when the server keeps the connection open.
      {"stated body complete",
       100,
       false,
       {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab", "cd", "never read"},
       {40, 2},
       PieceEnd::body_done},
      {"stated body in the header's piece",
       100,
       false,
       {"HTTP/1.1 200 OK\r\ncontent-length:4\r\n\r\nabcdEXTRA"},
       {46},
       PieceEnd::body_done},
      {"stated empty body, header split",
       100,
       false,
       {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r", "\n"},
       {44, 1},
       PieceEnd::body_done},
      {"stated body after an LF-only header",
       100,
       false,
       {"HTTP/1.0 200 OK\nContent-Length: 4\n\nab", "cd", "never read"},
       {37, 2},
       PieceEnd::body_done},
      {"chunked body ends with its last chunk",
       100,
       false,
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", "0\r", "\n\r\n",
        "never read"},
       {55, 2, 3},
       PieceEnd::body_done},
      {"chunked body whole in the header's piece",
       100,
       false,
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"},
       {52},
       PieceEnd::body_done},
      {"chunked wins over a length",
       100,
       false,
       {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n",
        "2\r\nab\r\n0\r\n\r\n"},
       {66, 12},
       PieceEnd::body_done},
      {"a broken chunk stream: up to the close",
       100,
       false,
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "zz\r\n0\r\n\r\n"},
       {47, 9},
       PieceEnd::more},
      {"no length stated: up to the close",
       100,
       false,
       {"HTTP/1.1 200 OK\r\n\r\nab", "cd"},
       {21, 2},
       PieceEnd::more},
      {"HEAD passes over interim answers",
       100,
       true,
       {"HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 100 Continue\r\n",
        "\r\nHTTP/1.1 200 OK\r\n\r\nbody"},
       {67, 21},
       PieceEnd::header_done},
      {"the length after an interim answer",
       100,
       false,
       {"HTTP/1.1 100 Continue\r\nContent-Length: 1\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: "
        "5\r\n\r\nhel",
        "lo", "never read"},
       {85, 2},
       PieceEnd::body_done},
      {"a 204 ends with its header whatever it states",
       100,
       false,
       {"HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n", "never read"},
       {50},
       PieceEnd::body_done},
      {"the size limit still comes first",
       41,
       false,
       {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab", "cd"},
       {40, 1},
       PieceEnd::size_limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResponseBound bound(c.size_limit, c.header_only);
    std::vector<uint64_t> kept;
    // Keeps the result of the last piece taken, whose end is compared after the loop.
    KeptPiece last;
    for (const std::string& piece : c.pieces) {
      last = bound.take(piece.data(), piece.size());
      kept.push_back(last.bytes);
      // Stops as a download would. The "never read" pieces rely on this: if the end were reported
      // too late, `kept` would get one entry more than the row expects.
      if (last.end != PieceEnd::more) break;
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(last.end, c.end);
    // Summed from what take() returned, so total() is checked against the reported pieces and not
    // against the table.
    uint64_t total = 0;
    for (uint64_t bytes : kept) total += bytes;
    EXPECT_EQ(bound.total(), total);
  }
}

// A length counts only when nothing contradicts it: 7 given twice is 7, but 7 and 8 give -1, on
// two lines as well as in one list. The number of nineteen nines is above the int64_t maximum of
// 9223372036854775807 and gives -1 too. For a 100, 205, 304 or a first line without "HTTP/" the
// length lines do not matter.
TEST(StatedBodyLength, OnlyAnAgreedPlainLengthOfAFinalAnswer) {
  // Each header is complete, its empty line included, as stated_body_length expects; -1 stands for
  // no usable length.
  struct LengthCase {
    const char* header;
    int64_t length;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 17000\r\n\r\n", 17000},
      {"HTTP/1.0 302 Found\r\nLocation: /x\r\ncontent-length:\t5 \r\n\r\n", 5},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-Length: 7\r\n\r\n", 7},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-Length: 8\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\nTransfer-Encoding: chunked\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: -7\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: 1e3\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9999999999999999999\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\n\r\n", -1},
      {"HTTP/1.1 304 Not Modified\r\nContent-Length: 7\r\n\r\n", -1},
      {"HTTP/1.1 205 Reset Content\r\nContent-Length: 7\r\n\r\n", -1},
      {"HTTP/1.1 100 Continue\r\nContent-Length: 7\r\n\r\n", -1},
      {"ICY 200 OK\r\nContent-Length: 7\r\n\r\n", -1},
      {"HTTP/1.1 200 OK\r\nX-Content-Length: 7\r\n\r\n", -1},
      {"HTTP/1.0 200 OK\nContent-Length: 7\n\n", 7},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7, 7\r\n\r\n", 7},
      {"HTTP/1.1 200 OK\r\nContent-Length: 7, 8\r\n\r\n", -1},
      {"HTTP/1.0 200 OK\nContent-Length: 7\nContent-Length: 8\n\n", -1},
      {"HTTP/1.0 200 OK\ntransfer-encoding: chunked\nContent-Length: 7\n\n", -1},
  };
  for (const LengthCase& c : cases) EXPECT_EQ(stated_body_length(c.header), c.length) << c.header;
}

}  // namespace
}  // namespace fetcher
