// left_over_sweep -- what a killed run left in the current directory, removed
// by the next run, and nothing else.
#include "platform/left_over_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/folder_listing.h"
#include "platform/folder_removal.h"
#include "platform/fresh_file.h"
#include "platform/probe_folder_marker.h"

namespace platform {

namespace {

// Walks the current directory once and removes the dot-entries that pass as temporaries or probe
// folders of a killed run. An entry must match by name first and by file type second, and a
// symbolic link is judged as the link it is, so it never passes. A probe folder must also hold no
// foreign entry. The cached folder listing is dropped once at the end, and only if something was
// removed.
const char kProbePrefix[] = ".sizetags-probe-";
// sizeof counts the closing null, so this is 16; with the six letters, a probe folder's name is
// exactly 22 characters long.
constexpr size_t kProbePrefixLength = sizeof kProbePrefix - 1;
constexpr size_t kProbeLetters = 6;  // mkdtemp's XXXXXX

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool has_probe_folder_name(const std::string& name) {
  if (name.size() != kProbePrefixLength + kProbeLetters) return false;
  if (name.compare(0, kProbePrefixLength, kProbePrefix) != 0) return false;
  for (size_t i = kProbePrefixLength; i < name.size(); ++i) {
    if (!is_letter_or_digit(name[i])) return false;
  }
  return true;
}

bool is_one_of(const std::string& name, const std::vector<std::string>& names) {
  for (const std::string& known : names) {
    if (same_ignoring_case(name, known)) return true;
  }
  return false;
}

// The base found in the temporary's name is compared with temporary_base_of(known), not with the
// known name itself, so that both sides have the form a temporary's name carries.
bool is_temporary_of(const std::string& name, const std::vector<std::string>& names) {
  std::string base;
  if (!is_temporary_name(name, &base)) return false;
  for (const std::string& known : names) {
    if (same_ignoring_case(base, temporary_base_of(known))) return true;
  }
  return false;
}

bool ends_with_bytes(const std::string& base) {
  const std::string kEnd = ".bytes";
  // Strictly longer: a base that is just ".bytes" has no page name before it and does not count.
  return base.size() > kEnd.size() &&
         same_ignoring_case(base.substr(base.size() - kEnd.size()), kEnd);
}

using Listing = std::unique_ptr<DIR, int (*)(DIR*)>;

Listing open_listing(int at, const std::string& name) {
  int fd = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  // fdopendir takes over the descriptor only when it succeeds; after a failure it is still ours to
  // close.
  if (dir == nullptr && fd >= 0) close(fd);
  return Listing(dir, closedir);
}

bool is_plain_file_at(int at, const char* name) {
  struct stat info;
  return fstatat(at, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

// A folder of a probe holds plain files of a probe's names and its marker,
// nothing else: a folder of the author's that happens to match the name
// keeps all it has.
bool holds_only_probe_files(const std::string& folder, const LeftOverNames& names) {
  Listing dir = open_listing(AT_FDCWD, folder);
  if (!dir) return false;
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || name == kProbeFolderMarker) continue;
    if (!is_plain_file_at(dirfd(dir.get()), entry->d_name)) return false;
    if (!is_one_of(name, names.probe_files) && !is_temporary_of(name, names.probe_files)) {
      return false;
    }
  }
  return true;
}

bool is_left_temporary(const std::string& name, const LeftOverNames& names) {
  std::string base;
  if (!is_temporary_name(name, &base)) return false;
  bool ours = ends_with_bytes(base) || is_temporary_of(name, names.written_files);
  return ours && is_plain_file_at(AT_FDCWD, name.c_str());
}

// Only a folder a run marked as its own, once that run is gone: one of the
// author's under such a name, however like a probe's its files, is kept.
bool is_left_probe_folder(const std::string& name, const LeftOverNames& names) {
  struct stat info;
  return has_probe_folder_name(name) && lstat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         marked_by_a_gone_run(name) && holds_only_probe_files(name, names);
}

}  // namespace

void sweep_left_overs(const LeftOverNames& names) {
  Listing dir = open_listing(AT_FDCWD, ".");
  if (!dir) return;
  bool removed = false;
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] != '.') continue;
    if (is_left_temporary(name, names)) {
      // unlink stands first so that it runs for each temporary; with removed in front, the first
      // success would short-circuit all later removals.
      removed = unlink(name.c_str()) == 0 || removed;
    } else if (is_left_probe_folder(name, names)) {
      remove_folder_of_files(name.c_str());
      removed = true;
    }
  }
  // One reading afresh instead of an update per entry removed.
  if (removed) forget_listing("");
}

void remove_temporaries_of(const std::vector<std::string>& names) {
  Listing dir = open_listing(AT_FDCWD, ".");
  if (!dir) return;
  bool removed = false;
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] != '.' || !is_temporary_of(name, names)) continue;
    if (is_plain_file_at(AT_FDCWD, name.c_str())) removed = unlink(name.c_str()) == 0 || removed;
  }
  if (removed) forget_listing("");
}

}  // namespace platform
