// fuzz_link_line -- link-line processing of an arbitrary line.
//
// The input is a placeholder, a NUL byte and the line; the probes are
// replaced by a rewrite with a fixed size text, so no program is started.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "annotator/link_line.h"

namespace annotator {

namespace {

std::string pretend_probe(std::string_view link_target, const std::string& output_line,
                          const RunValues& run) {
  if (link_target.find("://") == std::string_view::npos) abort();
  int64_t position = placeholder_position(output_line, run.placeholder);
  return position == 0 ? output_line : rewrite(output_line, position, run, "121 KB");
}

}  // namespace

std::string probe_http_size(std::string_view link_target, std::string_view /*request*/, double size,
                            const std::string& output_line, const RunValues& run) {
  if (size != -1) abort();
  return pretend_probe(link_target, output_line, run);
}

std::string probe_ftp_size(std::string_view link_target, std::string_view /*request*/, double size,
                           const std::string& output_line, const RunValues& run) {
  if (size != -1) abort();
  return pretend_probe(link_target, output_line, run);
}

}  // namespace annotator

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
  std::string output = annotator::process_line(line, run);
  if (output != line && output.size() != line.size() - run.placeholder.size() + 13) abort();
  return 0;
}
