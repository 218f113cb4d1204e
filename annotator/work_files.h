// work_files -- the files a sizetags run writes or deletes besides its page.
#pragma once

#include <string>
#include <vector>

#include "platform/left_over_sweep.h"

namespace annotator {

/// The lock file of earlier versions; a run removes it when it is empty.
extern const char* const kOldRunLockName;

/// What the sweep takes as a run's own: the files it writes afresh (whose
/// temporaries a killed run can leave) and the files of a probe's folder.
platform::LeftOverNames left_over_names();

/// True when `page_name` is, or leads to, one of the run's own work files,
/// which the run would overwrite or delete while reading the page.
bool is_work_file(const std::string& page_name);

}  // namespace annotator
