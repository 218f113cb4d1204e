// folder_removal -- a folder of plain files removed with everything in it.
#pragma once

namespace platform {

/// Removes the plain files of `folder` and then the folder; a file written
/// meanwhile by a thread still at work is removed on a later round. Nothing
/// is followed: entries that are folders stay, and so does the folder.
void remove_folder_of_files(const char* folder);

}  // namespace platform
