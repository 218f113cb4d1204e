// measurer -- where the link line gets the measurement of its link from.
#include "annotator/measurer.h"

#include <memory>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"

namespace annotator {

Measurement measure_in_turn(ProbeKind kind, std::string_view request_target, ProbeRunner& runner) {
  static const std::shared_ptr<platform::Folder> page_folder = platform::current_folder();
  Measurement measurement = kind == ProbeKind::http
                                ? measure_http(request_target, *page_folder, runner)
                                : measure_ftp(request_target, *page_folder, runner);
  // The page's folder keeps what the link left until the next link's probe.
  measurement.files = page_folder;
  return measurement;
}

Measurement MeasureInTurn::measure(int64_t /*line_number*/, ProbeKind kind,
                                   std::string_view request_target) {
  return measure_in_turn(kind, request_target);
}

}  // namespace annotator
