// file_names -- names in the current directory matched without regard to case.
//
// The programs were written for a platform whose file names ignore letter
// case (SIZETAGS.TMP and sizetags.tmp are one file) and rely on it.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// The name to use on disk for `name`: the name itself when such an entry
/// exists, else the first entry of its directory that matches it without
/// regard to A-Z case, else the name as given (a new file gets that spelling).
/// Each folder part of a path is matched the same way.
std::string resolve_name(const std::string& name);

/// Every entry of the folder of `name` that matches it without regard to A-Z
/// case, each with the folder part of `name` before it.
std::vector<std::string> spellings_of(const std::string& name);

/// True when a spelling of `name` is a folder (not a link to one): a file of
/// that name cannot be put in its place.
bool names_a_folder(const std::string& name);

}  // namespace platform

namespace platform {

/// True when both names lead to one existing file (links and case followed).
bool same_file(const std::string& a, const std::string& b);

/// True when `name` may lead to a file that also has another name: a path
/// through a folder, a link, or a file with more than one hard link. False
/// for a plain name of nothing, or of a file that has no other name.
bool may_share_a_file(const std::string& name);

/// The last component of a path: the name a copy gets in the current directory.
std::string base_name(const std::string& path);

}  // namespace platform
