// header_scan -- the response header read line by line up to its end.
#include "fetcher/header_scan.h"

#include <algorithm>
#include <cctype>

#include "common/chunked_body.h"
#include "common/text.h"
#include "common/text_search.h"

namespace fetcher {

namespace {

constexpr uint64_t kReadChunk = 64 * 1024;

// A sliding view of the response that always holds the four-byte window.
class ResponseWindow {
 public:
  ResponseWindow(uint64_t length, const ResponseReader& read) : length_(length), read_(read) {}

  // Makes the bytes from `position` to `position` + 3 available, as far as
  // the response reaches.
  void reach(uint64_t position) {
    uint64_t wanted_end = std::min(position + 3, length_);
    if (first_ + bytes_.size() > wanted_end) return;
    bytes_.erase(0, static_cast<size_t>(position - first_));
    first_ = position;
    while (first_ + bytes_.size() <= wanted_end) {
      std::string more = read_(first_ + bytes_.size(), kReadChunk);
      if (more.empty()) return;
      bytes_ += more;
    }
  }

  bool has(uint64_t position) const {
    return position >= first_ && position < first_ + bytes_.size();
  }
  char at(uint64_t position) const { return bytes_[static_cast<size_t>(position - first_)]; }

  bool is_separator_at(uint64_t position) const {
    return has(position + 3) && at(position) == '\r' && at(position + 1) == '\n' &&
           at(position + 2) == '\r' && at(position + 3) == '\n';
  }
  // Older servers and scripts end their lines with LF alone.
  bool is_lf_pair_at(uint64_t position) const {
    return has(position + 1) && at(position) == '\n' && at(position + 1) == '\n';
  }
  // An LF pair within the window, so the scan goes on to reach it even at
  // the response's end.
  bool lf_pair_from(uint64_t position) const {
    for (uint64_t at_position = position; at_position < position + 3; ++at_position) {
      if (is_lf_pair_at(at_position)) return true;
    }
    return false;
  }

 private:
  uint64_t length_;
  const ResponseReader& read_;
  uint64_t first_ = 1;
  std::string bytes_;
};

// Collects echoed bytes so the console gets them in pieces, not byte by byte.
class EchoBuffer {
 public:
  explicit EchoBuffer(const HeaderEcho& echo) : echo_(echo) {}
  ~EchoBuffer() { flush(); }
  EchoBuffer(const EchoBuffer&) = delete;
  EchoBuffer& operator=(const EchoBuffer&) = delete;
  void add(char byte) {
    if (!echo_) return;
    pending_ += byte;
    if (pending_.size() >= kReadChunk) flush();
  }
  void flush() {
    if (echo_ && !pending_.empty()) echo_(pending_);
    pending_.clear();
  }

 private:
  const HeaderEcho& echo_;
  std::string pending_;
};

// Interprets one complete header line; true when it is a Location line.
bool take_line(const std::string& line, bool read_modification_date, HeaderScan* scan) {
  std::string value;
  if (read_modification_date && header_value(line, "Last-Modified", &value)) {
    scan->modification_date = modification_date_of(value);
  }
  // Lines of one field make one list: the last coding named decides.
  if (header_value(line, "Transfer-Encoding", &value)) scan->chunked = common::names_chunked(value);
  if (header_value(line, "Location", &value)) {
    scan->found_location = true;
    scan->location_target = value;
    return true;
  }
  return false;
}

bool is_interim_status_line(const std::string& line) {
  if (!common::starts_with(line, "HTTP/")) return false;
  size_t blank = line.find(' ');
  return blank != std::string::npos && line.size() >= blank + 4 && line[blank + 1] == '1' &&
         std::isdigit(static_cast<unsigned char>(line[blank + 2])) &&
         std::isdigit(static_cast<unsigned char>(line[blank + 3]));
}

}  // namespace

bool header_value(const std::string& line, const std::string& name, std::string* value) {
  std::string label = name + ":";
  if (!common::starts_with_ignoring_case(line, label)) return false;
  *value = common::part(line, common::length(label) + 1);
  if (common::starts_with(*value, " ")) *value = common::part(*value, 2);
  return true;
}

std::string modification_date_of(const std::string& value) {
  std::string date = common::right_trimmed(value);
  int64_t comma = common::position_of(1, date, ",");
  if (comma > 0) date = common::left_trimmed(common::part(date, comma + 1));
  return date;
}

HeaderScan scan_header(uint64_t length, const ResponseReader& read, bool read_modification_date,
                       const HeaderEcho& echo) {
  HeaderScan scan;
  ResponseWindow window(length, read);
  EchoBuffer echoed(echo);
  std::string line;
  bool line_too_long = false;
  // An interim answer (1xx) says nothing about the file: the scan goes on to
  // the header of the answer after it.
  bool status_line_pending = true;
  bool interim = false;
  for (uint64_t position = 1;; ++position) {
    window.reach(position);
    scan.scan_position = static_cast<int64_t>(position);
    // Past the response's end the window holds zero bytes: an empty
    // response echoes one NUL, the byte its single scan step examines.
    char byte = window.has(position) ? window.at(position) : '\0';
    echoed.add(byte);
    if (byte != '\r' && byte != '\n') {
      if (line.size() < kHeaderLineLimit) {
        line += byte;
      } else {
        line_too_long = true;
      }
    } else {
      if (status_line_pending && !line.empty()) {
        status_line_pending = false;
        interim = is_interim_status_line(line);
      }
      if (!interim && !line_too_long && take_line(line, read_modification_date, &scan)) return scan;
      line.clear();
      line_too_long = false;
    }
    bool separator = window.is_separator_at(position);
    if (separator || window.is_lf_pair_at(position)) {
      if (!interim) {
        if (!separator) scan.separator_length = 2;
        return scan;
      }
      status_line_pending = true;
      interim = false;
    }
    if (position + 3 >= length && !window.lf_pair_from(position)) return scan;
  }
}

}  // namespace fetcher
