// work_files -- the files a sizetags run writes or deletes besides its page.
#include "annotator/work_files.h"

#include "common/exchange_files.h"
#include "common/text.h"
#include "platform/file_names.h"

namespace annotator {

const char* const kRunLockName = "sizetags.lck";

namespace {

// The run's own files; the files it exchanges with pagefetch and the FTP
// client come from their one list.
const char* const kOwnFiles[] = {
    "sizetags.dat", "sizetags.fnt", "unix2dos.out", "sizetags.out",
    "sizetags.log", "sizetags.nul", "sizetags.lck",
};

bool names_a_work_file(const std::string& page_name, const std::string& name,
                       const char* work_file) {
  return name == common::lower_cased(work_file) || platform::same_file(page_name, work_file);
}

// The name less any leading "./": what names a file of the current folder
// by its plain name.
std::string without_leading_dot_folders(std::string name) {
  while (common::starts_with(name, "./")) name.erase(0, 2);
  return name;
}

}  // namespace

// A page in another folder may well share a work file's base name; only the
// run's own files (by name, or by a path or link that leads to one) are refused.
bool is_work_file(const std::string& page_name) {
  std::string name = common::lower_cased(without_leading_dot_folders(page_name));
  for (const char* work_file : kOwnFiles) {
    if (names_a_work_file(page_name, name, work_file)) return true;
  }
  for (const char* work_file : common::kFetcherResultFiles) {
    if (names_a_work_file(page_name, name, work_file)) return true;
  }
  for (const char* work_file : common::kFtpWorkFiles) {
    if (names_a_work_file(page_name, name, work_file)) return true;
  }
  return false;
}

}  // namespace annotator
