// file_names -- names in the current directory matched without regard to case.
#include "platform/file_names.h"

#include <sys/stat.h>

#include <optional>
#include <vector>

#include "platform/folder_listing.h"

namespace platform {

namespace {

// The folder part of `name`, each of its parts matched as the last part is,
// from the left on, with a slash after it; empty for a plain name.
std::string resolved_folder(const std::string& name, std::string* base) {
  size_t slash = name.rfind('/');
  *base = slash == std::string::npos ? name : name.substr(slash + 1);
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return resolve_name(name.substr(0, slash)) + "/";
}

// Whether `path` names an entry by its exact spelling: a run that keeps its
// listings asks the listing, any other the file system.
bool exists_exactly(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::optional<bool> kept = kept_entry_exists(folder, path.substr(folder.size()));
  if (kept) return *kept;
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string resolve_name(const std::string& name) {
  if (name.empty()) return name;
  if (exists_exactly(name)) return name;
  std::string base;
  std::string prefix = resolved_folder(name, &base);
  std::string resolved = prefix + base;
  if (resolved != name && exists_exactly(resolved)) return resolved;
  std::vector<std::string> first = entries_matching(prefix, base, true);
  return first.empty() ? resolved : first.front();
}

std::vector<std::string> spellings_of(const std::string& name) {
  if (name.empty()) return {};
  std::string base;
  std::string prefix = resolved_folder(name, &base);
  return entries_matching(prefix, base, false);
}

bool names_a_folder(const std::string& name) {
  for (const std::string& spelling : spellings_of(name)) {
    struct stat info;
    if (lstat(spelling.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
  }
  return false;
}

}  // namespace platform

namespace platform {

bool same_file(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(resolve_name(a).c_str(), &first) == 0 &&
         stat(resolve_name(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool may_share_a_file(const std::string& name) {
  if (name.find('/') != std::string::npos) return true;
  struct stat info;
  if (lstat(resolve_name(name).c_str(), &info) != 0) return false;
  return S_ISLNK(info.st_mode) || info.st_nlink > 1;
}

std::string base_name(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
