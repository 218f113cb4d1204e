// http_response -- what the HTTP size probe reads from pagefetch's result files.
#include "annotator/http_response.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/chunked_body.h"
#include "common/file_lines.h"
#include "common/stated_size.h"
#include "common/text.h"
#include "common/text_search.h"

namespace annotator {

namespace {

constexpr uint64_t kStatusLineLimit = 1024;
// Only the ends of a header line matter; an outside line may be any length.
constexpr size_t kLineLimit = 64 * 1024;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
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
  value = common::without_blanks_and_tabs(value);
  if (common::lower_cased(std::string(value.substr(0, 6))) != "bytes ") return -1;
  size_t slash = value.find('/');
  if (slash == std::string_view::npos) return -1;
  return common::stated_size(value.substr(slash + 1)).value_or(-1);
}

bool has_no_body(int status) {
  return status == 204 || status == 205 || status == 304;
}

// What an answer's header lines say of its length. Repeated Content-Length
// values that agree are one length; values that differ, or a chunked body,
// leave the answer without a stated length, so the download measures it.
class LengthLines {
 public:
  void take(std::string_view line) {
    if (common::starts_with_ignoring_case(line, "content-length:")) {
      take_length(static_cast<double>(common::stated_length(line.substr(15))));
    } else if (common::starts_with_ignoring_case(line, "content-range:")) {
      take_range_total(content_range_total(line.substr(14)));
    } else if (common::starts_with_ignoring_case(line, "transfer-encoding:")) {
      chunked_ = common::names_chunked(line.substr(18));  // the last coding decides
    }
  }

  bool chunked() const { return chunked_; }

  // A 206 answer states the length of its part; the file's size is the
  // total its Content-Range lines name, none when that is missing, unknown
  // or not the same in each.
  double size(int status, double none_stated) const {
    if (chunked_ || has_no_body(status)) return -1;
    if (status == 206) return totals_differ_ ? -1 : range_total_;
    if (lengths_differ_) return -1;
    return length_seen_ ? length_ : none_stated;
  }

  // Why size() gives none for an answer with `status`, where that is no
  // plain absence of a length.
  SizeProblem problem(int status) const {
    if (has_no_body(status)) return SizeProblem::no_body;
    if (status != 206 || chunked_) return SizeProblem::none;
    if (totals_differ_) return SizeProblem::totals_disagree;
    return range_total_ < 0 ? SizeProblem::unknown_total : SizeProblem::none;
  }

 private:
  void take_range_total(double total) {
    if (range_seen_ && total != range_total_) totals_differ_ = true;
    range_total_ = total;
    range_seen_ = true;
  }

  void take_length(double stated) {
    if (length_seen_ && stated != length_) lengths_differ_ = true;
    length_ = stated;
    length_seen_ = true;
  }

  double length_ = -1;
  bool length_seen_ = false;
  bool lengths_differ_ = false;
  double range_total_ = -1;
  bool range_seen_ = false;
  bool totals_differ_ = false;
  bool chunked_ = false;
};

// The header's lines, each CR LF or LF ended.
LengthLines length_lines_of(const std::string& header) {
  LengthLines lines;
  size_t start = 0;
  while (start < header.size()) {
    size_t end = header.find_first_of("\r\n", start);
    if (end == std::string::npos) end = header.size();
    lines.take(std::string_view(header).substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The data bytes of a chunked body from 0-based `start` on; below 0 when the
// stream is cut or broken: its framing is never taken for the file.
double chunked_body_length(platform::FolderReader& response, uint64_t start) {
  common::ChunkedBody chunks;
  uint64_t length = response.length();
  for (uint64_t at = start; at < length && !chunks.complete() && !chunks.malformed();
       at += kSeparatorChunk) {
    chunks.feed(response.read_at(at, kSeparatorChunk), nullptr);
  }
  return chunks.complete() ? static_cast<double>(chunks.decoded_length()) : -1;
}

// A stored response read from a later start on.
class AnswerReader : public platform::FolderReader {
 public:
  explicit AnswerReader(std::unique_ptr<platform::FolderReader> response)
      : response_(std::move(response)) {}
  uint64_t length() const override { return response_->length() - start_; }
  std::string read_at(uint64_t offset, size_t count) override {
    return response_->read_at(start_ + offset, count);
  }
  void skip(uint64_t bytes) { start_ += std::min(bytes, length()); }

 private:
  std::unique_ptr<platform::FolderReader> response_;
  uint64_t start_ = 0;
};

}  // namespace

HeaderFacts read_header_facts(platform::FolderReader& response, double size) {
  HeaderFacts facts;
  common::FileLines lines(response);
  std::string line;
  // Only the status line gives the verdict: a header or body line that ends
  // in " 404 Not Found" says nothing about this response's status.
  bool status_line = true;
  int status = 0;
  LengthLines lengths;
  while (!lines.at_end()) {
    lines.read_line(&line, kLineLimit);
    std::string lower = common::lower_cased(line);
    if (status_line) status = status_code_of(line);
    lengths.take(line);
    if (common::starts_with_ignoring_case(line, "content-type:")) {
      facts.html = common::starts_with(common::trimmed(lower.substr(13)), "text/html");
    }
    if (status_line && common::right_part(lower, 7) == " 200 ok") facts.verdict = Verdict::ok;
    if (status_line && common::right_part(lower, 14) == " 404 not found")
      facts.verdict = Verdict::not_found;
    status_line = false;
  }
  facts.size = lengths.size(status, size);
  facts.problem = lengths.problem(status);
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

double downloaded_size(platform::FolderReader& response, SizeProblem* problem) {
  SizeProblem ignored;
  if (problem == nullptr) problem = &ignored;
  *problem = SizeProblem::none;
  HeaderEnd end = header_end(response);
  uint64_t length = response.length();
  int status = stored_status_code(response);
  uint64_t header_length = end.position == 0 ? length : end.position - 1;
  if (header_length > kHeaderReadLimit) header_length = kHeaderReadLimit;
  LengthLines lines = length_lines_of(response.read_at(0, header_length));
  uint64_t body_start = end.position == 0 ? length : end.position - 1 + end.length;
  if (lines.chunked()) {
    double decoded = chunked_body_length(response, body_start);
    if (decoded < 0) *problem = SizeProblem::chunks_broken;
    return decoded;
  }
  // What follows an answer that has no body is none of the file.
  if (has_no_body(status)) {
    *problem = SizeProblem::no_body;
    return -1;
  }
  if (status >= 200 && status <= 299) {
    double stated = lines.size(status, -1);
    if (stated >= 0) return stated;
    // A part of the file is never its size.
    *problem = lines.problem(status);
    if (status == 206) return -1;
  }
  // An answer with no header end is all the server sent: that, not nothing.
  if (end.position == 0) return static_cast<double>(length);
  return static_cast<double>(length - body_start);
}

}  // namespace annotator

namespace annotator {

std::unique_ptr<platform::FolderReader> final_answer(
    std::unique_ptr<platform::FolderReader> response) {
  auto answer = std::make_unique<AnswerReader>(std::move(response));
  // Every pass moves on by a whole header, so the file's end ends the loop.
  for (int status = stored_status_code(*answer); status >= 100 && status <= 199;
       status = stored_status_code(*answer)) {
    HeaderEnd end = header_end(*answer);
    if (end.position == 0) break;
    answer->skip(end.position - 1 + end.length);
  }
  return answer;
}

}  // namespace annotator
