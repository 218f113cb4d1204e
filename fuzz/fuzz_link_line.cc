// fuzz_link_line -- link-line processing of an arbitrary line.
//
// The input is a placeholder, a NUL byte and the line; every link measures
// 123456 bytes ("121 KB"), so no program is started.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annotator/link_line.h"
#include "annotator/measurer.h"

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
  std::string line = input.substr(split + 1);
  PretendMeasurer measurer;
  std::string output = annotator::process_line(line, 1, run, measurer);
  if (output != line && output.size() != line.size() - run.placeholder.size() + 13) abort();
  return 0;
}
