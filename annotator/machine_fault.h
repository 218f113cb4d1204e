// machine_fault -- the words for a link this machine could not measure.
#pragma once

#include <string>

#include "annotator/measurement.h"
#include "platform/process.h"

namespace annotator {

/// Why the link stays unmeasured, in the German of the other messages, in
/// Latin-1: for the console line and the log line of the link.
std::string machine_fault_text(MachineFault fault);

/// What a pagefetch run's end says of this machine: none when it ended by
/// itself having written its files, which then tell about the link.
MachineFault fetcher_fault(const platform::ChildResult& end);

/// The 14-character log tag of such a link.
inline constexpr const char* kUnmeasuredLogTag = "   ungemessen ";

}  // namespace annotator
