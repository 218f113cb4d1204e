// file_copy -- copies, removals and line-end conversion done in-process.
//
// These stand in for the command interpreter's "copy" and the outside
// line-end converter: the same file effects, with no shell involved.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Writes the bytes of every source, one after the other, to `destination`,
/// replacing it. A source that cannot be read leaves the destination as it
/// was and names itself in `error`. Streams in fixed-size chunks into a fresh
/// file that takes the destination's name only when complete.
bool copy_files(const std::vector<std::string>& sources, const std::string& destination,
                std::string* error);

/// Copies up to `count` bytes from the 0-based `from_offset` of the open
/// stream `from` to the 0-based `to_offset` of `to`, flushing both first; the
/// kernel copies where the file system lets it, a bounded buffer otherwise.
/// Neither stream's position is used. Gives the number of bytes copied, fewer
/// than `count` only at the source's end or on an error.
uint64_t copy_stream_range(std::FILE* from, uint64_t from_offset, uint64_t count, std::FILE* to,
                           uint64_t to_offset);

/// Opens a regular file, close-on-exec, for reading (or reading and writing);
/// a FIFO, a device or a directory is refused at once, like a missing file,
/// without waiting for a writer. Gives the descriptor, or -1 with errno set
/// (see refusal_of_file_type for a file that is no regular one).
int open_regular_file(const std::string& path, bool writable);

/// The errno for a file opened that is not a regular one: EISDIR for a
/// folder, ENODEV for a device, a FIFO or a socket.
int refusal_of_file_type(const struct stat& info);

/// True when `path` is a regular file that can be opened for reading.
bool is_readable_file(const std::string& path);

/// Removes a file (never a directory); a missing file is no error.
void remove_file(const std::string& path);

/// Removes every spelling of `name` (letter case aside) in its folder; false
/// when a file of that name is still there afterwards.
bool remove_every_spelling(const std::string& name);

/// Writes `destination` as `source` with every LF that has no CR before it
/// turned into CR LF; all other bytes stay. An older destination is removed
/// first, so a failed conversion never leaves an earlier result behind; a
/// destination that cannot be removed or written names itself in `error`.
/// `converted`, when given, sees the destination's bytes, piece by piece in
/// order, as they are written, so a reader needs no second reading of them.
bool convert_to_crlf(const std::string& source, const std::string& destination, std::string* error,
                     const std::function<void(std::string_view)>& converted = nullptr);

}  // namespace platform
