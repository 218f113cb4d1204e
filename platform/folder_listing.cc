// folder_listing -- one listing per folder, read again only when the folder changes.
#include "platform/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace platform {

namespace {

struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified = {};
  bool operator==(const Stamp& o) const {
    return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

struct Listing {
  Stamp stamp;
  // Plain names, in the order the folder gives them: reading is the cost
  // that counts (after every change by another process), a look-up
  // compares lengths first and is cheap beside one system call.
  std::vector<std::string> names;
};

std::unordered_map<std::string, Listing> listings;
bool kept_for_the_run = false;

std::string directory_of(const std::string& folder) {
  return folder.empty() ? "." : folder;
}

bool stamp_of(const std::string& folder, Stamp* stamp) {
  struct stat info;
  if (stat(directory_of(folder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  *stamp = {info.st_dev, info.st_ino, info.st_mtim};
  return true;
}

// The stamp is the one from before the reading, so a change made during it
// shows at the next look-up.
bool read_listing(const std::string& folder, const Stamp& stamp, Listing* listing) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory_of(folder).c_str()), closedir);
  if (!dir) return false;
  listing->names.clear();
  while (dirent* entry = readdir(dir.get())) listing->names.emplace_back(entry->d_name);
  listing->stamp = stamp;
  return true;
}

// The folder's listing as it is now, or nullptr when it cannot be read.
Listing* current_listing(const std::string& folder) {
  if (kept_for_the_run) {
    auto kept = listings.find(folder);
    if (kept != listings.end()) return &kept->second;
  }
  Stamp stamp;
  if (!stamp_of(folder, &stamp)) {
    listings.erase(folder);
    return nullptr;
  }
  auto known = listings.find(folder);
  if (known != listings.end() && known->second.stamp == stamp) return &known->second;
  Listing& listing = listings[folder];
  if (read_listing(folder, stamp, &listing)) return &listing;
  listings.erase(folder);
  return nullptr;
}

void split(const std::string& path, std::string* folder, std::string* base) {
  size_t slash = path.rfind('/');
  *folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  *base = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::vector<std::string> entries_matching(const std::string& folder, const std::string& base,
                                          bool first_only) {
  std::vector<std::string> found;
  const Listing* listing = current_listing(folder);
  if (listing == nullptr) return found;
  for (const std::string& name : listing->names) {
    if (!same_ignoring_case(name, base)) continue;
    found.push_back(folder + name);
    if (first_only) break;
  }
  return found;
}

void keep_listings_for_the_run() {
  // Only listings read from now on are kept: one read before may be stale.
  listings.clear();
  kept_for_the_run = true;
}

std::optional<bool> kept_entry_exists(const std::string& folder, const std::string& base) {
  if (!kept_for_the_run) return std::nullopt;
  const Listing* listing = current_listing(folder);
  if (listing == nullptr) return std::nullopt;
  return std::find(listing->names.begin(), listing->names.end(), base) != listing->names.end();
}

void forget_listing(const std::string& folder) {
  listings.erase(folder);
}

FolderChange::FolderChange(const std::string& path) {
  std::string base;
  split(path, &folder_, &base);
  auto listing = listings.find(folder_);
  if (kept_for_the_run) {
    current_ = listing != listings.end();
    return;
  }
  Stamp stamp;
  current_ =
      listing != listings.end() && stamp_of(folder_, &stamp) && listing->second.stamp == stamp;
}

FolderChange::~FolderChange() {
  if (!current_ || kept_for_the_run) return;
  Stamp stamp;
  if (stamp_of(folder_, &stamp)) {
    listings[folder_].stamp = stamp;
  } else {
    listings.erase(folder_);
  }
}

void FolderChange::added(const std::string& path) {
  if (!current_) return;
  std::string folder, base;
  split(path, &folder, &base);
  std::vector<std::string>& names = listings[folder_].names;
  if (std::find(names.begin(), names.end(), base) == names.end()) names.push_back(base);
}

void FolderChange::removed(const std::string& path) {
  if (!current_) return;
  std::string folder, base;
  split(path, &folder, &base);
  std::vector<std::string>& names = listings[folder_].names;
  names.erase(std::remove(names.begin(), names.end(), base), names.end());
}

}  // namespace platform
