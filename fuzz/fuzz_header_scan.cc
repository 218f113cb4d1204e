// fuzz_header_scan -- the response header scan on arbitrary response bytes.
//
// Each input is scanned twice, once read in large pieces and once in pieces of
// a few bytes; the scan must not depend on how the reads fall. A stretched
// form of the input reaches header lines beyond the line limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fetcher/header_scan.h"

namespace {

struct Outcome {
  fetcher::HeaderScan scan;
  std::string echoed;
};

Outcome scan(const std::string& response, uint64_t piece, bool read_modification_date) {
  Outcome outcome;
  auto read = [&response, piece](uint64_t position, uint64_t count) {
    if (position < 1 || position > response.size()) return std::string();
    return response.substr(position - 1, std::min(count, piece));
  };
  auto echo = [&outcome](const std::string& bytes) { outcome.echoed += bytes; };
  outcome.scan = fetcher::scan_header(response.size(), read, read_modification_date, echo);
  return outcome;
}

bool holds_line_end(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

void check(const std::string& response, const Outcome& outcome) {
  const fetcher::HeaderScan& scan = outcome.scan;
  uint64_t position = static_cast<uint64_t>(scan.scan_position);
  if (position < 1 || position > std::max<uint64_t>(response.size(), 1)) abort();
  // Every examined byte is echoed once, in order, and nothing beyond; the one
  // step of an empty response examines a zero byte past its end.
  std::string examined = response.empty() ? std::string(1, '\0') : response.substr(0, position);
  if (outcome.echoed != examined) abort();
  if (holds_line_end(scan.location_target) || holds_line_end(scan.modification_date)) abort();
  if (scan.location_target.size() > fetcher::kHeaderLineLimit) abort();
  // A scan stops early only at the separator (CR LF CR LF, or LF LF for
  // lines that end in LF alone) or a Location line.
  const char* separator = scan.separator_length == 2 ? "\n\n" : "\r\n\r\n";
  auto length = static_cast<uint64_t>(scan.separator_length);
  if (!scan.found_location && position + length - 1 < response.size() &&
      response.compare(position - 1, length, separator) != 0) {
    abort();
  }
}

bool same(const fetcher::HeaderScan& a, const fetcher::HeaderScan& b) {
  return a.scan_position == b.scan_position && a.separator_length == b.separator_length &&
         a.found_location == b.found_location && a.location_target == b.location_target &&
         a.modification_date == b.modification_date;
}

// The first 128 bytes 0xFF each become 1 KiB of "x", so that inputs of a
// fuzzing size can hold lines longer than the header line limit.
std::string stretched(const std::string& response) {
  std::string result;
  int stretches = 0;
  for (char c : response) {
    if (c == '\xff' && stretches < 128) {
      result.append(1024, 'x');
      ++stretches;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string response(reinterpret_cast<const char*>(data), size);
  for (bool read_modification_date : {false, true}) {
    Outcome whole = scan(response, UINT64_MAX, read_modification_date);
    Outcome pieces = scan(response, 1 + size % 7, read_modification_date);
    check(response, whole);
    if (!same(whole.scan, pieces.scan) || whole.echoed != pieces.echoed) abort();
    if (!read_modification_date && !whole.scan.modification_date.empty()) abort();
  }
  std::string long_lines = stretched(response);
  if (long_lines.size() != response.size()) check(long_lines, scan(long_lines, UINT64_MAX, true));
  return 0;
}
