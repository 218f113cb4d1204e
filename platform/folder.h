// folder -- the whole view of the disk a probe has: one folder, its files
// found without regard to case.
//
// A probe works in the folder it is given and nowhere else: one link after
// another, the page's folder; side by side, a private folder of its own,
// reached only through its descriptor, so no other thread's files, the
// process's current directory or a renamed folder can come between. Tests
// give a probe a folder kept in memory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/folder_file.h"

namespace platform {

class Folder {
 public:
  virtual ~Folder() = default;
  /// Where a program started for this folder works: a descriptor of it, or
  /// -1 for the current directory.
  virtual int descriptor() const = 0;
  /// The regular file `name` (an exact match first, else one without regard
  /// to case) opened for reading; nullptr when there is none.
  virtual std::unique_ptr<FolderReader> open_for_reading(const std::string& name) = 0;
  /// A fresh file that will take the name `name`; nullptr when it cannot be made.
  virtual std::unique_ptr<FolderWriter> create(const std::string& name) = 0;
  /// Removes every spelling of `name`; false when one is still there.
  virtual bool remove(const std::string& name) = 0;
};

/// The current directory (the page's folder), through the run's own
/// case-blind look-ups, so their picture of the folder stays current.
/// Only the thread that runs the file table may use it.
std::unique_ptr<Folder> current_folder();

/// Writes `bytes` as the whole of the file `name`.
bool write_whole_file(Folder& folder, const std::string& name, std::string_view bytes);

/// The whole of `name`, up to `limit` bytes; empty when there is none.
std::string read_start_of_file(Folder& folder, const std::string& name, size_t limit);

}  // namespace platform
