// fuzz_link_line -- link-line processing of an arbitrary page, read in order.
//
// The input is a placeholder, a NUL byte and the page's lines (LF between
// them); every link measures 123456 bytes ("121 KB"), so no program is
// started. Each line comes back as it was or with some of its placeholders
// replaced, never anything else.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annotator/link_line.h"
#include "annotator/measurer.h"
#include "annotator/page_links.h"

namespace {

// Every link measures 123456 bytes, without a program.
class PretendMeasurer : public annotator::Measurer {
 public:
  annotator::Measurement measure(int64_t /*line_number*/, annotator::ProbeKind /*kind*/,
                                 std::string_view request_target) override {
    if (request_target.find("://") == std::string_view::npos) abort();
    annotator::Measurement measurement;
    measurement.outcome = annotator::Outcome::sized;
    measurement.size = 123456;
    return measurement;
  }
};

// The placeholders of `line`, exact letter case, one after another.
size_t placeholders_in(const std::string& line, const std::string& placeholder) {
  size_t count = 0;
  for (size_t at = line.find(placeholder); at != std::string::npos;
       at = line.find(placeholder, at + placeholder.size())) {
    ++count;
  }
  return count;
}

// The line comes back as it was, or with 1 to all of its placeholders each
// replaced by "<b>121 KB</b>".
void check_output(const std::string& line, const std::string& output,
                  const std::string& placeholder) {
  if (output == line) return;
  size_t most = placeholders_in(line, placeholder);
  int64_t change = static_cast<int64_t>(output.size()) - static_cast<int64_t>(line.size());
  int64_t each = 13 - static_cast<int64_t>(placeholder.size());
  for (size_t replaced = 1; replaced <= most; ++replaced) {
    if (change == each * static_cast<int64_t>(replaced)) return;
  }
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!std::freopen("/dev/null", "w", stdout)) abort();  // the console reports are not checked
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  if (split == std::string::npos || split == 0) return 0;
  annotator::RunValues run;
  run.placeholder = input.substr(0, split);
  run.size_prefix = "<b>";
  run.size_suffix = "</b>";
  std::string page = input.substr(split + 1);
  PretendMeasurer measurer;
  annotator::PageLinks links(run.placeholder);
  int64_t line_number = 0;
  for (size_t start = 0; start <= page.size();) {
    size_t end = std::min(page.find('\n', start), page.size());
    std::string line = page.substr(start, end - start);
    std::string output = annotator::process_line(line, ++line_number, run, links, measurer);
    check_output(line, output, run.placeholder);
    start = end + 1;
  }
  return 0;
}
