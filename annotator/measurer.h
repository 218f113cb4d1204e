// measurer -- where the link line gets the measurement of its link from.
//
// A link is measured either in its turn (in the annotating thread, in the
// page's folder, when the pass reaches its line) or ahead (in a pool
// thread, in a folder of its own, before the pass reaches it).
#pragma once

#include <cstdint>
#include <string_view>

#include "annotator/measurement.h"
#include "annotator/probe_runner.h"

namespace annotator {

class Measurer {
 public:
  virtual ~Measurer() = default;
  /// The measurement of `request_target`, the link of page line `line_number`
  /// (counted from 1 in the annotating pass).
  virtual Measurement measure(int64_t line_number, ProbeKind kind,
                              std::string_view request_target) = 0;
};

/// Measures each link in its turn, one after another: every request in page
/// order.
class MeasureInTurn : public Measurer {
 public:
  Measurement measure(int64_t line_number, ProbeKind kind,
                      std::string_view request_target) override;
};

/// The probe for `kind`, run in its turn, in the current folder, with the
/// programs `runner` starts (the real ones by default). Only the thread of
/// the file table may call it.
Measurement measure_in_turn(ProbeKind kind, std::string_view request_target,
                            ProbeRunner& runner = system_runner());

}  // namespace annotator
