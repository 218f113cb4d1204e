// folder_file -- one file of a folder, open for reading or being written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A regular file of a folder, open for reading.
class FolderReader {
 public:
  virtual ~FolderReader() = default;
  /// The file's length when it was opened.
  virtual uint64_t length() const = 0;
  /// Up to `count` bytes from the 0-based `offset`; fewer only at the end or
  /// on a read error.
  virtual std::string read_at(uint64_t offset, size_t count) = 0;
};

/// A new file of a folder, written under a name of its own and given its
/// name only when complete; discarded when destroyed unpublished.
class FolderWriter {
 public:
  virtual ~FolderWriter() = default;
  /// Appends `bytes`; false once any write has failed.
  virtual bool write(std::string_view bytes) = 0;
  /// Gives the file its name (every other spelling removed first); false,
  /// with the name keeping what it had, when a write or the renaming failed.
  virtual bool publish() = 0;
};

}  // namespace platform
