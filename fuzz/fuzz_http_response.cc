// fuzz_http_response -- the size probe's reading of an arbitrary stored
// response: its header facts, its status code, its final answer after
// interim ones and where a download page refreshes to.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "annotator/http_response.h"
#include "common/refresh_target.h"
#include "testing/memory_folder.h"

namespace {

bool contains_lower_cased(std::string text, const std::string& part) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return text.find(part) != std::string::npos;
}

void check_status_code(const std::string& line) {
  int code = annotator::status_code_of(line);
  if (code == 0) return;
  if (code < 0 || code > 999 || line.compare(0, 5, "HTTP/") != 0) abort();
  std::string digits = std::to_string(1000 + code).substr(1);  // "010" reads as 10
  if (line.find(" " + digits) == std::string::npos) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string response(reinterpret_cast<const char*>(data), size);
  testing_support::MemoryReader stored_response(response);

  annotator::HeaderFacts facts = annotator::read_header_facts(stored_response, -1);
  // The header alone gives a verdict; a download's comes later.
  if (facts.verdict != annotator::Verdict::unknown && facts.verdict != annotator::Verdict::ok &&
      facts.verdict != annotator::Verdict::not_found) {
    abort();
  }
  // A size is stated by a length, or by the total of a partial answer's range.
  if (facts.size != -1 && !contains_lower_cased(response, "content-length:") &&
      !contains_lower_cased(response, "content-range:"))
    abort();
  if (facts.verdict == annotator::Verdict::ok && !contains_lower_cased(response, " 200 ok"))
    abort();
  if (facts.verdict == annotator::Verdict::not_found &&
      !contains_lower_cased(response, " 404 not found"))
    abort();

  check_status_code(response.substr(0, response.find_first_of("\r\n")));
  int stored = annotator::stored_status_code(stored_response);
  if (stored != 0 && stored != annotator::status_code_of(response.substr(
                                   0, std::min(response.find_first_of("\r\n"), size_t{1024})))) {
    abort();
  }

  // The final answer is the stored response from a later start on.
  std::unique_ptr<platform::FolderReader> answer =
      annotator::final_answer(std::make_unique<testing_support::MemoryReader>(response));
  if (answer->length() > size ||
      answer->read_at(0, size) != response.substr(size - answer->length()))
    abort();
  annotator::downloaded_size(*answer);
  // A page refreshes only by a Refresh header or a meta tag that it holds.
  std::string refreshed = common::refresh_target_of_response(response);
  if (!refreshed.empty() && !contains_lower_cased(response, "refresh")) abort();
  return 0;
}
