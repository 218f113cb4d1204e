// exchange_files -- the files pagefetch and the FTP client leave for the probes.
#pragma once

#include <vector>

namespace annotator {

/// Every result file a pagefetch run may leave in its folder.
inline const std::vector<const char*>& fetcher_result_files() {
  static const std::vector<const char*> names = {"pagefetch.dummy",      "pagefetch.dummys",
                                                 "pagefetch.original",   "pagefetch.out",
                                                 "pagefetch.redirected", "pagefetch.modified"};
  return names;
}

/// The script and the transcript of an FTP probe.
inline const std::vector<const char*>& ftp_work_files() {
  static const std::vector<const char*> names = {"SIZETAGS.FTP", "SIZETAGS.TMP"};
  return names;
}

}  // namespace annotator
