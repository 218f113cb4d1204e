// ftp_probe -- placeholder until the probe is built: the line stays as it is.
#include "annotator/ftp_probe.h"

#include "common/file_table.h"

namespace annotator {

std::string probe_ftp_size(const std::string& /*link_target*/, double /*size*/,
                           const std::string& output_line, const RunValues& /*run*/) {
  common::print_empty_line(common::kConsole);
  return output_line;
}

}  // namespace annotator
