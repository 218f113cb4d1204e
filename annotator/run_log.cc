// run_log -- the run log, opened for this run's block of lines.
#include "annotator/run_log.h"

#include <memory>
#include <string>

#include "annotator/file_numbers.h"
#include "common/file_table.h"
#include "platform/folder.h"

namespace annotator {

namespace {

// The log's last byte is read before it is opened for appending; that answer decides whether a
// line end goes out first.
constexpr const char* kLogName = "SIZETAGS.LOG";

bool ends_inside_a_line() {
  std::unique_ptr<platform::Folder> folder = platform::current_folder();
  std::unique_ptr<platform::FolderReader> log = folder->open_for_reading(kLogName);
  // A missing or empty log has no cut line, and returning here keeps length() - 1 from falling
  // below zero.
  if (!log || log->length() == 0) return false;
  return log->read_at(log->length() - 1, 1) != "\n";
}

}  // namespace

void open_run_log() {
  bool cut = ends_inside_a_line();
  common::open_file(kLogName, common::OpenMode::append, kLogFile);
  if (cut) common::print_empty_line(kLogFile);
}

}  // namespace annotator
