// unchanged_lines -- the front of a buffer that line reading gives back as it stands.
//
// A big page is mostly lines that pass through a run unchanged. Found in
// bulk, they cost one scan instead of a read, a search and a write per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common {

struct UnchangedLines {
  size_t end = 0;     // just after the LF of the last plain line; 0 for none
  int64_t count = 0;  // how many lines that is
};

/// The unchanged lines at the front of `data`, which starts a line: whole lines
/// that each end in CR LF with no CR right before it and hold no byte 26, up
/// to the first line that may hold `pattern` (A-Z case ignored; an empty
/// pattern is everywhere). Line reading gives each such line back as its
/// bytes without the CR LF, so written out with CR LF it is what it was.
UnchangedLines unchanged_lines(std::string_view data, std::string_view pattern);

}  // namespace common
