// file_copy -- copies, removals and line-end conversion done in-process.
//
// These stand in for the command interpreter's "copy" and the outside
// line-end converter: the same file effects, with no shell involved.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

/// Writes the bytes of every source, one after the other, to `destination`,
/// replacing it. A source that cannot be read leaves the destination as it
/// was and names itself in `error`. Streams in fixed-size chunks.
bool copy_files(const std::vector<std::string>& sources, const std::string& destination,
                std::string* error);

/// Copies up to `count` bytes from the 0-based `from_offset` of the open
/// stream `from` to the 0-based `to_offset` of `to`, flushing both first; the
/// kernel copies where the file system lets it, a bounded buffer otherwise.
/// Neither stream's position is used. Gives the number of bytes copied, fewer
/// than `count` only at the source's end or on an error.
uint64_t copy_stream_range(std::FILE* from, uint64_t from_offset, uint64_t count, std::FILE* to,
                           uint64_t to_offset);

/// Removes a file (never a directory); a missing file is no error.
void remove_file(const std::string& path);

/// Writes `destination` as `source` with every LF that has no CR before it
/// turned into CR LF; all other bytes stay. An older destination is removed
/// first, so a failed conversion never leaves an earlier result behind.
bool convert_to_crlf(const std::string& source, const std::string& destination);

}  // namespace platform
