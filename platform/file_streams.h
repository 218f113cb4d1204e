// file_streams -- the stdio streams of the file table, opened with care.
//
// Every descriptor is close-on-exec, so no child inherits a work file, and
// nothing but a regular file is ever opened: a FIFO or a device would stall
// the run or feed it endless bytes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/fresh_file.h"

namespace platform {

/// An existing regular file, for reading (or reading and writing).
std::FILE* open_regular_stream(const std::string& path, bool writable);

/// A regular file for appending, created (mode 0644 less the umask) when
/// missing. A link is followed on purpose: users keep logs elsewhere.
std::FILE* open_append_stream(const std::string& path);

/// A new empty file for reading and writing; never an existing name, and
/// never the far end of a link.
std::FILE* create_new_stream(const std::string& path);

/// The stream of a fresh file, opened for reading and writing; the stream
/// owns the descriptor from then on (`file->fd` becomes -1).
std::FILE* fresh_file_stream(FreshFile* file);

}  // namespace platform
