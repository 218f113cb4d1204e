// child_paths -- a child's environment reads its paths from where the run began.
#pragma once

#include <string>

namespace platform {

/// An environment entry ("NAME=value") as a child gets it: a variable that
/// a child reads as a path (OpenSSL's trust store, configuration and
/// modules; the resolver's host aliases; the dynamic loader's search lists)
/// has each relative path in it made absolute against `start_folder`, since
/// a child measuring aside starts in a folder of its own. Every other entry
/// stays as it is.
std::string with_absolute_paths(const std::string& entry, const std::string& start_folder);

/// The current folder, which a run never leaves: the one it was started in,
/// where relative paths were meant from. Empty when it cannot be named.
std::string start_folder();

}  // namespace platform
