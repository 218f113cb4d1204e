// header_scan_test -- the header scan: separator, Location, Last-Modified and echo.
#include "fetcher/header_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fetcher {
namespace {

// Scans `response`, handing out at most `most` bytes per read.
HeaderScan scan(const std::string& response, bool quiet, std::string* echoed = nullptr,
                uint64_t most = 1 << 20) {
  // Positions are 1-based, as ResponseReader has them; one past the end gives an empty string, on
  // which ResponseWindow::reach stops reading.
  auto read = [&](uint64_t position, uint64_t count) {
    if (position < 1 || position > response.size()) return std::string();
    // `most` can cap a read below the count asked for, which makes the window fill itself by
    // several reads.
    return response.substr(position - 1, std::min(count, most));
  };
  // Left empty, the echo makes EchoBuffer::add return before it collects anything.
  HeaderEcho echo;
  // Pieces are appended; EchoBuffer's destructor flushes the last one before scan_header returns,
  // so the string is complete by then.
  if (echoed != nullptr) echo = [echoed](const std::string& bytes) { *echoed += bytes; };
  // `quiet` goes in as read_modification_date: true reads Last-Modified, false leaves the date
  // empty.
  return scan_header(response.size(), read, quiet, echo);
}

TEST(ScanHeader, SeparatorLocationAndModificationDate) {
  struct Case {
    const char* label;
    std::string response;
    int64_t scan_position;
    bool found_location;
    std::string location_target, modification_date;
  } cases[] = {
      {"separator", "HTTP/1.0 200 OK\r\nA: b\r\n\r\nbody", 22, false, "", ""},
      {"empty response", "", 1, false, "", ""},
      {"LF LF separator", "HTTP/1.0 200 OK\nA: b\n\nbody", 21, false, "", ""},
      {"no separator at all", "HTTP/1.0 200 OK\nA: b\nbody", 22, false, "", ""},
      {"shorter than the window", "ab", 1, false, "", ""},
      {"date after the comma", "H\r\nLast-Modified: Tue, 31 Oct 2006 10:15:00 GMT  \r\n\r\n", 50,
       false, "", "31 Oct 2006 10:15:00 GMT"},
      {"date without a comma", "H\r\nLast-Modified: 2006-10-31  \r\n\r\n", 31, false, "",
       "2006-10-31"},
      {"lower-case names, no blank", "H\r\nlast-modified:Tue,  1 Nov\r\nlocation:/n\r\n\r\n", 42,
       true, "/n", "1 Nov"},
      {"Location as the last line", "HTTP/1.0 302\r\nLOCATION: http://o/ x \r\n\r\nbody", 37, true,
       "http://o/ x ", ""},
      {"only the first Location", "H\r\nLocation: /a\r\nLocation: /b\r\n\r\n", 16, true, "/a", ""},
      {"a Location in the body is not followed", "H\r\n\r\nLocation: /a\r\n", 2, false, "", ""},
      {"a name inside a line is no header", "X-Location: /a\r\n\r\n", 15, false, "", ""},
      {"an interim answer's lines are passed over",
       "HTTP/1.1 103 Early Hints\r\nLocation: /x\r\nLast-Modified: Mon, 1 Jan\r\n\r\n"
       "HTTP/1.1 200 OK\r\nA: b\r\n\r\nbody",
       91, false, "", ""},
      {"an LF-only interim answer", "HTTP/1.1 100 Continue\n\nHTTP/1.1 200 OK\nA: b\n\nbody", 44,
       false, "", ""},
  };
  for (const Case& c : cases) {
    HeaderScan result = scan(c.response, true);
    EXPECT_EQ(result.scan_position, c.scan_position) << c.label;
    EXPECT_EQ(result.found_location, c.found_location) << c.label;
    EXPECT_EQ(result.location_target, c.location_target) << c.label;
    EXPECT_EQ(result.modification_date, c.modification_date) << c.label;
  }
}

// Where the body starts after either separator, and a Location ending an
// LF-only header at the very end of the response.
TEST(ScanHeader, SeparatorLengthAndTheChunkedCoding) {
  struct Case {
    const char* label;
    std::string response;
    // The length stays at its default of 4 unless LF LF is found. A Location line returns before
    // the separator test, so the LF-only redirection reports 4 although its header ends in LF LF.
    int64_t scan_position, separator_length;
    // A later Transfer-Encoding line overwrites the earlier answer, so chunked followed by gzip
    // gives false.
    bool chunked, found_location;
  } cases[] = {
      {"CR LF CR LF", "H\r\nA: b\r\n\r\nbody", 8, 4, false, false},
      {"LF LF", "H\nA: b\n\nbody", 7, 2, false, false},
      {"CR LF LF", "H\r\n\nbody", 3, 2, false, false},
      {"LF LF at the end", "H\nA: b\n\n", 7, 2, false, false},
      {"LF-only redirection", "HTTP/1.0 302 Found\nLocation: /x\n\n", 32, 4, false, true},
      {"chunked", "H\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\n", 30, 4, true, false},
      {"another coding", "H\r\nTransfer-Encoding: gzip\r\n\r\n", 27, 4, false, false},
      {"a coding after chunked",
       "H\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n\r\n", 55, 4, false, false},
  };
  for (const Case& c : cases) {
    HeaderScan result = scan(c.response, true);
    EXPECT_EQ(result.scan_position, c.scan_position) << c.label;
    // With a separator found, the body starts at scan_position + separator_length: 8 + 4 = 12 for
    // the CR LF case, 7 + 2 = 9 for the LF one.
    EXPECT_EQ(result.separator_length, c.separator_length) << c.label;
    EXPECT_EQ(result.chunked, c.chunked) << c.label;
    EXPECT_EQ(result.found_location, c.found_location) << c.label;
  }
}

TEST(ScanHeader, LoudModeReadsNoDateAndEchoesUpToTheSeparator) {
  std::string response = "HTTP/1.0 200 OK\r\nLast-Modified: Tue, 31 Oct\r\n\r\nbody";
  std::string echoed;
  HeaderScan result = scan(response, false, &echoed);
  EXPECT_EQ(result.modification_date, "");
  // The position counts from 1, so this prefix includes the separator's first CR, which is
  // examined and echoed before the scan returns; the three bytes after it are not echoed.
  EXPECT_EQ(echoed, response.substr(0, static_cast<size_t>(result.scan_position)));
  echoed.clear();
  scan("", false, &echoed);
  EXPECT_EQ(echoed, std::string(1, '\0'));  // the one window byte of an empty response
  echoed.clear();
  scan("ab", false, &echoed);
  // Position 1 + 3 already reaches past the two bytes, so the scan returns before it examines "b".
  EXPECT_EQ(echoed, "a");
}

TEST(ScanHeader, WindowReachesAcrossShortReads) {
  std::string response = "HTTP/1.0 301\r\nLocation: /moved\r\n\r\nrest";
  // Reads of 1, 2 and 3 bytes are shorter than the four-byte window, so reach has to loop; 5
  // leaves bytes over for the next positions.
  for (uint64_t most : {1, 2, 3, 5}) {
    HeaderScan result = scan(response, true, nullptr, most);
    EXPECT_TRUE(result.found_location) << most;
    EXPECT_EQ(result.location_target, "/moved") << most;
  }
  // With no Location to stop at, the separator itself must be recognised from single-byte reads:
  // position 8 needs bytes 8 to 11 in the window.
  HeaderScan plain = scan("H\r\nA: b\r\n\r\nbody", true, nullptr, 1);
  EXPECT_EQ(plain.scan_position, 8);
}

TEST(ScanHeader, OverlongLineIsNotInterpreted) {
  std::string long_value(kHeaderLineLimit, 'a');
  // "Location: /" adds 11 bytes to a value already at the limit, so the line is marked too long
  // and never reaches take_line.
  HeaderScan skipped = scan("H\r\nLocation: /" + long_value + "\r\n\r\n", true);
  EXPECT_FALSE(skipped.found_location);
  // The too-long mark is cleared at the line's end, so the next line is interpreted again.
  HeaderScan after = scan("H\r\nX: " + long_value + "\r\nLocation: /next\r\n\r\n", true);
  EXPECT_TRUE(after.found_location);
  EXPECT_EQ(after.location_target, "/next");
  // The 11 bytes of "Location: /" and the rest make exactly kHeaderLineLimit, the longest line
  // still interpreted.
  std::string just_fits = "Location: /" + std::string(kHeaderLineLimit - 11, 'b');
  EXPECT_TRUE(scan("H\r\n" + just_fits + "\r\n\r\n", true).found_location);
}

TEST(HeaderValue, NameWithoutRegardToCase) {
  std::string value;
  EXPECT_TRUE(header_value("Location:  /two blanks", "Location", &value));
  EXPECT_EQ(value, " /two blanks");  // one blank is the separator, the rest is the value
  EXPECT_FALSE(header_value("Locatio: /x", "Location", &value));
  // The colon belongs to the compared label, so a blank in its place is no match.
  EXPECT_FALSE(header_value("Location /x", "Location", &value));
}

}  // namespace
}  // namespace fetcher
