// http_response -- what the HTTP size probe reads from pagefetch's result files.
#include "annotator/http_response.h"

#include "common/file_table.h"
#include "common/number_text.h"
#include "common/text.h"

namespace annotator {

namespace {

constexpr int kScanFile = 3;
constexpr uint64_t kStatusLineLimit = 1024;
// Only the ends of a header line matter; an outside line may be any length.
constexpr size_t kLineLimit = 64 * 1024;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

HeaderFacts read_header_facts(const std::string& response_file, double size) {
  HeaderFacts facts;
  facts.size = size;
  if (!common::open_file(response_file, common::OpenMode::input, kScanFile)) return facts;
  std::string line;
  // Only the status line gives the verdict: a header or body line that ends
  // in " 404 Not Found" says nothing about this response's status.
  bool status_line = true;
  while (!common::at_end(kScanFile)) {
    common::read_line(kScanFile, &line, kLineLimit);
    std::string lower = common::lower_cased(line);
    if (common::left_part(lower, 15) == "content-length:") {
      facts.size = common::read_number(common::part(line, 16));
    }
    if (status_line && common::right_part(lower, 7) == " 200 ok") facts.verdict = 1;
    if (status_line && common::right_part(lower, 14) == " 404 not found") facts.verdict = -1;
    status_line = false;
  }
  common::close_file(kScanFile);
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

int stored_status_code(int file_number) {
  std::string start = common::binary_read(file_number, 1, kStatusLineLimit);
  size_t end = start.find_first_of("\r\n");
  return status_code_of(end == std::string::npos ? start : start.substr(0, end));
}

}  // namespace annotator
