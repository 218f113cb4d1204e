// measurer -- where the link line gets the measurement of its link from.
#pragma once

#include <cstdint>
#include <string_view>

#include "annotator/measurement.h"

namespace annotator {

class Measurer {
 public:
  virtual ~Measurer() = default;
  /// The measurement of `request_target`, the link of page line `line_number`
  /// (counted from 1 in the annotating pass).
  virtual Measurement measure(int64_t line_number, ProbeKind kind,
                              std::string_view request_target) = 0;
};

/// Measures each link when its turn comes, in the current folder, one after
/// another: every request in page order.
class MeasureInTurn : public Measurer {
 public:
  Measurement measure(int64_t line_number, ProbeKind kind,
                      std::string_view request_target) override;
};

/// The probe for `kind`, run in the current folder with the real programs.
/// Only the thread of the file table may call it.
Measurement measure_here(ProbeKind kind, std::string_view request_target);

}  // namespace annotator
