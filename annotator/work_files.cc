// work_files -- the files a sizetags run writes or deletes besides its page.
#include "annotator/work_files.h"

#include <algorithm>

#include "annotator/ahead_runner.h"
#include "common/exchange_files.h"
#include "common/text.h"
#include "platform/file_names.h"

namespace annotator {

const char* const kOldRunLockName = "sizetags.lck";

namespace {

// The run's own files; the files it exchanges with pagefetch and the FTP
// client come from their one list.
const char* const kOwnFiles[] = {
    "sizetags.dat", "sizetags.fnt", "unix2dos.out", "sizetags.out",
    "sizetags.log", "sizetags.nul", "sizetags.lck",
};

template <typename Test>
bool any_work_file(Test test) {
  for (const char* work_file : kOwnFiles) {
    if (test(work_file)) return true;
  }
  for (const char* work_file : common::kFetcherResultFiles) {
    if (test(work_file)) return true;
  }
  for (const char* work_file : common::kFtpWorkFiles) {
    if (test(work_file)) return true;
  }
  return false;
}

// The name less any leading "./": what names a file of the current folder
// by its plain name.
std::string without_leading_dot_folders(std::string name) {
  while (common::starts_with(name, "./")) name.erase(0, 2);
  return name;
}

}  // namespace

platform::LeftOverNames left_over_names() {
  platform::LeftOverNames names;
  // Read or appended to in place, never written afresh: no temporary of theirs.
  const std::vector<std::string> kNotWrittenAfresh = {"sizetags.fnt", "sizetags.log",
                                                      "sizetags.lck"};
  for (const char* own : kOwnFiles) {
    if (std::find(kNotWrittenAfresh.begin(), kNotWrittenAfresh.end(), own) ==
        kNotWrittenAfresh.end()) {
      names.written_files.emplace_back(own);
    }
  }
  for (const char* name : common::kFetcherResultFiles) {
    names.written_files.emplace_back(name);
    names.probe_files.emplace_back(name);
  }
  for (const char* name : common::kFtpWorkFiles) {
    names.written_files.emplace_back(name);
    names.probe_files.emplace_back(name);
  }
  names.probe_files.emplace_back(kAheadConsoleFile);
  return names;
}

// A page in another folder may well share a work file's base name; only the
// run's own files (by name, or by a path or link that leads to one) are refused.
// A plain name of a file with no other name is settled by its spelling alone.
bool is_work_file(const std::string& page_name) {
  std::string plain = without_leading_dot_folders(page_name);
  std::string name = common::lower_cased(plain);
  if (any_work_file(
          [&name](const char* work_file) { return name == common::lower_cased(work_file); })) {
    return true;
  }
  if (!platform::may_share_a_file(plain)) return false;
  return any_work_file(
      [&page_name](const char* work_file) { return platform::same_file(page_name, work_file); });
}

}  // namespace annotator
