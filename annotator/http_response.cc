// http_response -- what the HTTP size probe reads from pagefetch's result files.
#include "annotator/http_response.h"

#include <string_view>

#include "common/file_lines.h"
#include "common/outside_size.h"
#include "common/text.h"

namespace annotator {

namespace {

constexpr uint64_t kStatusLineLimit = 1024;
// Only the ends of a header line matter; an outside line may be any length.
constexpr size_t kLineLimit = 64 * 1024;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A length a server states is digits only; anything else (a sign, a point, an
// exponent, a number past exact doubles) is no length, so the download run
// measures instead of a lie or a typo reaching the page.
double stated_length(std::string_view value) {
  size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return -1;
  value = value.substr(first, value.find_last_not_of(" \t") + 1 - first);
  return common::outside_size(value).value_or(-1);
}

// Header lines past this are not read for a length; the body count still
// looks for the separator through the whole file.
constexpr uint64_t kHeaderReadLimit = 64 * 1024;
constexpr uint64_t kSeparatorChunk = 64 * 1024;

// Where the header ends: the 1-based position of its empty line's start, 0
// when there is none, and how many bytes the empty line takes.
struct HeaderEnd {
  uint64_t position = 0;
  uint64_t length = 0;
};

// The first CR LF CR LF, or LF LF, of the file: older servers and scripts
// end their lines with LF alone, and browsers take that header as well.
HeaderEnd header_end(platform::FolderReader& file) {
  uint64_t length = file.length();
  for (uint64_t from = 1; from <= length; from += kSeparatorChunk) {
    // Three bytes of overlap, so a separator across two chunks is found.
    std::string chunk = file.read_at(from - 1, kSeparatorChunk + 3);
    size_t crlf = chunk.find("\r\n\r\n");
    size_t lf = chunk.find("\n\n");
    if (lf != std::string::npos && (crlf == std::string::npos || lf < crlf)) {
      // Reached past the chunk's end, the LF LF is found again in the next one.
      if (lf >= kSeparatorChunk) continue;
      return {from + lf, 2};
    }
    if (crlf != std::string::npos && crlf < kSeparatorChunk) return {from + crlf, 4};
  }
  return {};
}

// The total of "bytes FIRST-LAST/TOTAL"; below 0 for an unknown total "*"
// or any other form.
double content_range_total(std::string_view value) {
  size_t first = value.find_first_not_of(" \t");
  if (first == std::string_view::npos) return -1;
  value = value.substr(first, value.find_last_not_of(" \t") + 1 - first);
  if (common::lower_cased(std::string(value.substr(0, 6))) != "bytes ") return -1;
  size_t slash = value.find('/');
  if (slash == std::string_view::npos) return -1;
  return common::outside_size(value.substr(slash + 1)).value_or(-1);
}

// A 206 answer states the length of its part; the file's size is the total
// its Content-Range names, none when that is missing or unknown.
void take_header_line(std::string_view line, double* length, double* range_total) {
  std::string name = common::lower_cased(std::string(line.substr(0, 14)));
  if (name == "content-length") {
    if (line.size() > 14 && line[14] == ':') *length = stated_length(line.substr(15));
  } else if (name == "content-range:") {
    *range_total = content_range_total(line.substr(14));
  }
}

// The last content length of a header's lines that reads as a plain whole
// number (blanks and tabs around it allowed); below 0 when none does.
double header_stated_length(const std::string& header, int status) {
  double size = -1, range_total = -1;
  size_t start = 0;
  while (start < header.size()) {
    size_t end = header.find_first_of("\r\n", start);
    if (end == std::string::npos) end = header.size();
    take_header_line(std::string_view(header).substr(start, end - start), &size, &range_total);
    start = end + 1;
  }
  return status == 206 ? range_total : size;
}

}  // namespace

HeaderFacts read_header_facts(platform::FolderReader& response, double size) {
  HeaderFacts facts;
  facts.size = size;
  common::FileLines lines(response);
  std::string line;
  // Only the status line gives the verdict: a header or body line that ends
  // in " 404 Not Found" says nothing about this response's status.
  bool status_line = true;
  int status = 0;
  double range_total = -1;
  while (!lines.at_end()) {
    lines.read_line(&line, kLineLimit);
    std::string lower = common::lower_cased(line);
    if (status_line) status = status_code_of(line);
    take_header_line(line, &facts.size, &range_total);
    if (status_line && common::right_part(lower, 7) == " 200 ok") facts.verdict = Verdict::ok;
    if (status_line && common::right_part(lower, 14) == " 404 not found")
      facts.verdict = Verdict::not_found;
    status_line = false;
  }
  if (status == 206) facts.size = range_total;
  return facts;
}

int status_code_of(const std::string& first_line) {
  if (!common::starts_with(first_line, "HTTP/")) return 0;
  int64_t blank = common::position_of(1, first_line, " ");
  if (blank <= 6) return 0;
  std::string code = common::part(first_line, blank + 1, 3);
  if (code.size() != 3 || !is_digit(code[0]) || !is_digit(code[1]) || !is_digit(code[2])) return 0;
  std::string after = common::part(first_line, blank + 4, 1);
  if (!after.empty() && is_digit(after[0])) return 0;
  return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

int stored_status_code(platform::FolderReader& response) {
  std::string start = response.read_at(0, kStatusLineLimit);
  size_t end = start.find_first_of("\r\n");
  return status_code_of(end == std::string::npos ? start : start.substr(0, end));
}

double downloaded_size(platform::FolderReader& response) {
  HeaderEnd end = header_end(response);
  uint64_t length = response.length();
  int status = stored_status_code(response);
  if (status >= 200 && status <= 299) {
    uint64_t header_length = end.position == 0 ? length : end.position - 1;
    if (header_length > kHeaderReadLimit) header_length = kHeaderReadLimit;
    double stated = header_stated_length(response.read_at(0, header_length), status);
    if (stated >= 0) return stated;
  }
  // An answer with no header end is all the server sent: that, not nothing.
  if (end.position == 0) return static_cast<double>(length);
  return static_cast<double>(length - (end.position - 1 + end.length));
}

}  // namespace annotator
