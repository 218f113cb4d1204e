// file_names -- names in the current directory matched without regard to case.
#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace platform {

namespace {

bool same_ignoring_case(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::string resolve_name(const std::string& name) {
  if (name.empty()) return name;
  struct stat info;
  if (lstat(name.c_str(), &info) == 0) return name;

  size_t slash = name.rfind('/');
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  // Every folder part is matched as the last part is, from the left on.
  std::string prefix;
  if (slash == 0) prefix = "/";
  if (slash != std::string::npos && slash > 0) prefix = resolve_name(name.substr(0, slash)) + "/";
  std::string in_folder = prefix + base;
  if (in_folder != name && lstat(in_folder.c_str(), &info) == 0) return in_folder;
  std::string directory = prefix.empty() ? "." : prefix;

  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  if (!dir) return in_folder;
  while (dirent* entry = readdir(dir.get())) {
    if (same_ignoring_case(base, entry->d_name)) return prefix + entry->d_name;
  }
  return in_folder;
}

}  // namespace platform

namespace platform {

bool same_file(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(resolve_name(a).c_str(), &first) == 0 &&
         stat(resolve_name(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

std::string base_name(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
