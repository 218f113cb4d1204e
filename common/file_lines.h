// file_lines -- line reading of one file of a folder, by the same rules as
// the file table's input mode, for code that must not touch the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/folder.h"

namespace common {

class FileLines {
 public:
  explicit FileLines(platform::FolderReader& reader) : reader_(reader) {}

  /// True once everything up to the length at the open has been read, or
  /// a byte 26 has been met.
  bool at_end();

  /// The next line: CR LF reads as LF, a byte 26 ends the file, a CR before
  /// the line end is dropped, any other CR stays. A line longer than
  /// `limit` keeps its first bytes and its last 256.
  void read_line(std::string* line, size_t limit = SIZE_MAX);

 private:
  int next_byte(bool consume);

  platform::FolderReader& reader_;
  std::string buffer_;
  size_t buffer_at_ = 0;
  uint64_t buffer_offset_ = 0;  // file offset of buffer_[0]
  bool met_end_mark_ = false;
};

}  // namespace common
