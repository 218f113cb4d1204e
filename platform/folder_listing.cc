// folder_listing -- one listing per folder, read again only when the folder changes.
#include "platform/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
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
  // A listing read within a timestamp tick of the folder's last change
  // might miss a change made later in that same tick; it is read again.
  bool trusted = false;
  std::unordered_map<std::string, std::vector<std::string>> by_folded_name;
};

std::unordered_map<std::string, Listing> listings;

std::string folded(const std::string& name) {
  std::string f = name;
  for (char& c : f) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return f;
}

std::string directory_of(const std::string& folder) {
  return folder.empty() ? "." : folder;
}

bool stamp_of(const std::string& folder, Stamp* stamp) {
  struct stat info;
  if (stat(directory_of(folder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  *stamp = {info.st_dev, info.st_ino, info.st_mtim};
  return true;
}

// A time with no fraction of a second comes from a file system that keeps
// whole seconds (or two), so its tick is that long.
bool changed_long_before(const timespec& modified, const timespec& now) {
  int64_t margin_ns = modified.tv_nsec == 0 ? 2'000'000'000 : 50'000'000;
  int64_t modified_ns = modified.tv_sec * 1'000'000'000LL + modified.tv_nsec;
  int64_t now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
  return modified_ns + margin_ns < now_ns;
}

bool read_listing(const std::string& folder, const Stamp& stamp, Listing* listing) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory_of(folder).c_str()), closedir);
  if (!dir) return false;
  listing->by_folded_name.clear();
  while (dirent* entry = readdir(dir.get())) {
    listing->by_folded_name[folded(entry->d_name)].push_back(entry->d_name);
  }
  // The stamp from before the reading: a change during it shows next time.
  listing->stamp = stamp;
  listing->trusted = changed_long_before(stamp.modified, now);
  return true;
}

// The folder's listing as it is now, or nullptr when it cannot be read.
const Listing* current_listing(const std::string& folder) {
  Stamp stamp;
  if (!stamp_of(folder, &stamp)) {
    listings.erase(folder);
    return nullptr;
  }
  Listing& listing = listings[folder];
  if (listing.trusted && listing.stamp == stamp) return &listing;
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

std::vector<std::string> entries_matching(const std::string& folder, const std::string& base,
                                          bool first_only) {
  std::vector<std::string> found;
  const Listing* listing = current_listing(folder);
  if (listing == nullptr) return found;
  auto spellings = listing->by_folded_name.find(folded(base));
  if (spellings == listing->by_folded_name.end()) return found;
  for (const std::string& spelling : spellings->second) {
    found.push_back(folder + spelling);
    if (first_only) break;
  }
  return found;
}

FolderChange::FolderChange(const std::string& path) {
  std::string base;
  split(path, &folder_, &base);
  auto listing = listings.find(folder_);
  Stamp stamp;
  current_ = listing != listings.end() && listing->second.trusted && stamp_of(folder_, &stamp) &&
             listing->second.stamp == stamp;
}

FolderChange::~FolderChange() {
  if (!current_) return;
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
  std::vector<std::string>& spellings = listings[folder_].by_folded_name[folded(base)];
  if (std::find(spellings.begin(), spellings.end(), base) == spellings.end()) {
    spellings.push_back(base);
  }
}

void FolderChange::removed(const std::string& path) {
  if (!current_) return;
  std::string folder, base;
  split(path, &folder, &base);
  auto& by_name = listings[folder_].by_folded_name;
  auto spellings = by_name.find(folded(base));
  if (spellings == by_name.end()) return;
  auto& list = spellings->second;
  list.erase(std::remove(list.begin(), list.end(), base), list.end());
  if (list.empty()) by_name.erase(spellings);
}

}  // namespace platform
