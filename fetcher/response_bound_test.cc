// response_bound_test -- the size limit, the header limit and HEAD's end.
#include "fetcher/response_bound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fetcher {
namespace {

struct Case {
  const char* name;
  uint64_t size_limit;
  bool header_only;
  std::vector<std::string> pieces;
  std::vector<uint64_t> kept;  // per piece, up to the one that ends the download
  PieceEnd end;                // of the last piece taken
};

const std::string kMiB(kHeaderLimit, 'h');

TEST(ResponseBound, KeepsWhatTheLimitsAllow) {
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
      {"LF LF is no separator", 100, true, {"H\n\nx"}, {4}, PieceEnd::more},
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResponseBound bound(c.size_limit, c.header_only);
    std::vector<uint64_t> kept;
    KeptPiece last;
    for (const std::string& piece : c.pieces) {
      last = bound.take(piece.data(), piece.size());
      kept.push_back(last.bytes);
      if (last.end != PieceEnd::more) break;
    }
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(last.end, c.end);
    uint64_t total = 0;
    for (uint64_t bytes : kept) total += bytes;
    EXPECT_EQ(bound.total(), total);
  }
}

}  // namespace
}  // namespace fetcher
