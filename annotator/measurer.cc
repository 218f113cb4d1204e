// measurer -- where the link line gets the measurement of its link from.
#include "annotator/measurer.h"

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "annotator/probe_runner.h"

namespace annotator {

Measurement measure_here(ProbeKind kind, std::string_view request_target) {
  if (kind == ProbeKind::http) return measure_http(request_target, system_runner());
  return measure_ftp(request_target, system_runner());
}

Measurement MeasureInTurn::measure(int64_t /*line_number*/, ProbeKind kind,
                                   std::string_view request_target) {
  return measure_here(kind, request_target);
}

}  // namespace annotator
