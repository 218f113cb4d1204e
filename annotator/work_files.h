// work_files -- the files a sizetags run writes or deletes besides its page.
#pragma once

#include <string>

namespace annotator {

/// The file whose lock lets one run at a time work in a folder.
extern const char* const kRunLockName;

/// True when `page_name` is, or leads to, one of the run's own work files,
/// which the run would overwrite or delete while reading the page.
bool is_work_file(const std::string& page_name);

}  // namespace annotator
