// work_files -- the files a sizetags run writes or deletes besides its page.
#pragma once

#include <string>
#include <vector>

namespace annotator {

/// The lock file of earlier versions; a run removes it when it is empty.
extern const char* const kOldRunLockName;

/// The names of every file a run on `page_name` may write in its folder:
/// the temporaries of these are the ones a killed run can leave.
std::vector<std::string> work_file_names(const std::string& page_name);

/// True when `page_name` is, or leads to, one of the run's own work files,
/// which the run would overwrite or delete while reading the page.
bool is_work_file(const std::string& page_name);

}  // namespace annotator
