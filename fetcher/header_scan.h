// header_scan -- the response header read line by line up to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace fetcher {

/// Longest header line that is still interpreted; a longer one is not a
/// Location or Last-Modified line worth following, and holding it whole
/// would let a response grow the scan's memory without bound.
constexpr size_t kHeaderLineLimit = 64 * 1024;

struct HeaderScan {
  int64_t scan_position = 0;     // of the separator's first byte, when there is one
  int64_t separator_length = 4;  // 2 for a header ended by LF LF
  bool chunked = false;          // the body comes in chunks
  bool found_location = false;
  std::string location_target;    // the Location value as it came
  std::string modification_date;  // from Last-Modified, when asked for
};

/// Gives up to `count` bytes of the response from the 1-based `position`.
using ResponseReader = std::function<std::string(uint64_t position, uint64_t count)>;
/// Shows examined header bytes as they come.
using HeaderEcho = std::function<void(const std::string& bytes)>;

/// Scans a response of `length` bytes up to the CR LF CR LF or LF LF separator
/// or, when it has neither, to three bytes before its end. A line ends at every CR and at
/// every LF; the scan stops early at a Location line. The modification date
/// is read only when `read_modification_date` is set; `echo` may be empty.
HeaderScan scan_header(uint64_t length, const ResponseReader& read, bool read_modification_date,
                       const HeaderEcho& echo);

/// The value of header `name` (letter case ignored, the blank after the colon
/// optional) when `line` is such a header line.
bool header_value(const std::string& line, const std::string& name, std::string* value);

/// A Last-Modified value less trailing blanks; when it holds a comma, the
/// text after the first comma less leading blanks.
std::string modification_date_of(const std::string& value);

}  // namespace fetcher
