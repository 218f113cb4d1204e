// stream_size -- the length of an open file, asked of the file system.
#pragma once

#include <cstdint>
#include <cstdio>

namespace platform {

/// The present length in bytes of the file behind `stream`, after writing
/// out what the stream holds; 0 when it has no length (a pipe, a device).
uint64_t stream_size(std::FILE* stream);

}  // namespace platform
