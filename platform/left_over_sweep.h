// left_over_sweep -- what a killed run left in the current directory, removed
// by the next run, and nothing else.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// The names the sweep recognises as the program's own.
struct LeftOverNames {
  /// Files a run writes afresh beside their names: their temporaries (see
  /// temporary_name_for) are swept, as are those of every ".bytes" copy.
  std::vector<std::string> written_files;
  /// Names a probe writes in its folder: a probe folder holding only these,
  /// or temporaries of them, is swept.
  std::vector<std::string> probe_files;
};

/// Removes the probe folders and temporaries a killed run left, in one pass
/// over the folder (time linear in its size). Only to be called while this
/// run holds the folder's lock: without one, another run's live files would
/// look left over.
void sweep_left_overs(const LeftOverNames& names);

/// Removes the temporaries of `names` (see temporary_name_for) in the
/// current directory: what a child killed there left, as it had no time to.
/// Only while no other process writes those names there.
void remove_temporaries_of(const std::vector<std::string>& names);

}  // namespace platform
