// descriptor_file -- reading and writing an open file by its descriptor.
#pragma once

#include <memory>
#include <string_view>

#include "platform/folder_file.h"

namespace platform {

/// Writes all of `bytes`, again after an interruption; false on an error.
bool write_all_bytes(int fd, std::string_view bytes);

/// Closes `fd` unless it is -1.
void close_descriptor(int fd);

/// A reader that owns `fd` (a regular file); nullptr when `fd` is -1.
std::unique_ptr<FolderReader> descriptor_reader(int fd);

}  // namespace platform
