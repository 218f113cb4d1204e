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
const std::string kSeparator = "\r\n\r\n";

// 1-based position of the first CR LF CR LF in the file, 0 when there is none.
uint64_t separator_position(platform::FolderReader& file) {
  uint64_t length = file.length();
  for (uint64_t from = 1; from <= length; from += kSeparatorChunk) {
    // Three bytes of overlap, so a separator across two chunks is found.
    std::string chunk = file.read_at(from - 1, kSeparatorChunk + 3);
    size_t at = chunk.find(kSeparator);
    if (at != std::string::npos) return from + at;
  }
  return 0;
}

// The last content length of a header's lines that reads as a plain whole
// number (blanks and tabs around it allowed); below 0 when none does.
double header_stated_length(const std::string& header) {
  double size = -1;
  size_t start = 0;
  while (start < header.size()) {
    size_t end = header.find_first_of("\r\n", start);
    if (end == std::string::npos) end = header.size();
    std::string line = header.substr(start, end - start);
    if (common::lower_cased(common::left_part(line, 15)) == "content-length:") {
      size = stated_length(std::string_view(line).substr(15));
    }
    start = end + 1;
  }
  return size;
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
  while (!lines.at_end()) {
    lines.read_line(&line, kLineLimit);
    std::string lower = common::lower_cased(line);
    if (common::left_part(lower, 15) == "content-length:") {
      facts.size = stated_length(std::string_view(line).substr(15));
    }
    if (status_line && common::right_part(lower, 7) == " 200 ok") facts.verdict = 1;
    if (status_line && common::right_part(lower, 14) == " 404 not found") facts.verdict = -1;
    status_line = false;
  }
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
  uint64_t separator = separator_position(response);
  uint64_t length = response.length();
  int status = stored_status_code(response);
  if (status >= 200 && status <= 299) {
    uint64_t header_length = separator == 0 ? length : separator - 1;
    if (header_length > kHeaderReadLimit) header_length = kHeaderReadLimit;
    double stated = header_stated_length(response.read_at(0, header_length));
    if (stated >= 0) return stated;
  }
  return separator == 0 ? 0 : static_cast<double>(length - (separator + 3));
}

}  // namespace annotator
