// file_numbers -- which numbered file slot serves which of the annotator's files.
//
// The page, the annotated page, the reader ahead and the log stay open
// through the annotating pass; the probes use the others, each opened and
// closed within one step.
#pragma once

namespace annotator {

constexpr int kPageFile = 1;       // the work copy, settings, the converted page
constexpr int kOutputFile = 2;     // SIZETAGS.OUT
constexpr int kScanFile = 3;       // pagefetch.dummy read line by line
constexpr int kAheadFile = 4;      // the converted page, read ahead of the pass
constexpr int kLogFile = 5;        // SIZETAGS.LOG
constexpr int kNulFile = 7;        // SIZETAGS.NUL
constexpr int kResponseFile = 7;   // pagefetch.dummy and pagefetch.original
constexpr int kFtpWorkFile = 13;   // SIZETAGS.FTP and SIZETAGS.TMP
constexpr int kDownloadFile = 26;  // pagefetch.dummy after the download run

}  // namespace annotator
