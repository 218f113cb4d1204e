// file_names -- names in the current directory matched without regard to case.
#include "platform/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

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

// The folder part of `name`, each of its parts matched as the last part is,
// from the left on, with a slash after it; empty for a plain name.
std::string resolved_folder(const std::string& name, std::string* base) {
  size_t slash = name.rfind('/');
  *base = slash == std::string::npos ? name : name.substr(slash + 1);
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return resolve_name(name.substr(0, slash)) + "/";
}

// Calls `found` with every entry of the folder `prefix` that matches `base`
// without regard to case, until it returns false.
template <typename Found>
void for_each_spelling(const std::string& prefix, const std::string& base, Found found) {
  std::string directory = prefix.empty() ? "." : prefix;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  if (!dir) return;
  while (dirent* entry = readdir(dir.get())) {
    if (same_ignoring_case(base, entry->d_name) && !found(prefix + entry->d_name)) return;
  }
}

}  // namespace

std::string resolve_name(const std::string& name) {
  if (name.empty()) return name;
  struct stat info;
  if (lstat(name.c_str(), &info) == 0) return name;
  std::string base;
  std::string prefix = resolved_folder(name, &base);
  std::string resolved = prefix + base;
  if (resolved != name && lstat(resolved.c_str(), &info) == 0) return resolved;
  for_each_spelling(prefix, base, [&resolved](const std::string& spelling) {
    resolved = spelling;
    return false;
  });
  return resolved;
}

std::vector<std::string> spellings_of(const std::string& name) {
  std::vector<std::string> spellings;
  if (name.empty()) return spellings;
  std::string base;
  std::string prefix = resolved_folder(name, &base);
  for_each_spelling(prefix, base, [&spellings](const std::string& spelling) {
    spellings.push_back(spelling);
    return true;
  });
  return spellings;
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
