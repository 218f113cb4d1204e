// probe_folder -- the private folders of probes that measure side by side.
#include "platform/probe_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/descriptor_file.h"
#include "platform/file_copy.h"
#include "platform/folder_listing.h"
#include "platform/fresh_file.h"
#include "platform/process.h"

namespace platform {

namespace {

const char kPrefix[] = ".sizetags-probe-";
constexpr size_t kNameLength = sizeof kPrefix - 1 + 6;  // mkdtemp's six letters

// Fixed storage, since a signal handler reads it: a slot's name is complete
// before its state says it is in use. Room for every probe thread, the
// folders kept for the last link of each kind and those of FTP problems
// waiting for their report; past that, a link is measured in its turn.
constexpr int kSlots = 1024;
enum SlotState { kFree = 0, kFilling = 1, kInUse = 2 };

struct Slot {
  std::atomic<int> state{kFree};
  char name[kNameLength + 1] = {};
};

Slot slots[kSlots];
std::atomic<int> folders_being_made{0};

int note_folder(const char* name) {
  for (int i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].name, name, kNameLength + 1);
    slots[i].state.store(kInUse);
    return i;
  }
  return -1;
}

// Only system calls, so that a signal handler may use it too.
void empty_folder_now(const char* folder) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    alignas(8) char buffer[4096];
    while (true) {
      long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
      if (got <= 0) break;
      for (long at = 0; at < got;) {
        auto* entry = reinterpret_cast<dirent64*>(buffer + at);
        const char* name = entry->d_name;
        bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
        if (!dots) unlinkat(fd, name, 0);
        at += entry->d_reclen;
      }
    }
    close(fd);
  }
}

// A probe thread may still write in its folder while the run ends, so the
// folder is emptied again while it is not yet gone.
void remove_folder_now(const char* folder) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    empty_folder_now(folder);
    if (rmdir(folder) == 0 || errno != ENOTEMPTY) return;
  }
}

// The names of a folder's entries, "." and ".." left out.
std::vector<std::string> entry_names(int folder_fd) {
  std::vector<std::string> names;
  int fd = openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return names;
  }
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

bool is_directory_at(int folder_fd, const std::string& name) {
  struct stat info;
  return fstatat(folder_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

class ProbeWriter : public FolderWriter {
 public:
  ProbeWriter(int folder_fd, std::vector<std::string> other_spellings, std::string name)
      : folder_fd_(folder_fd), others_(std::move(other_spellings)), name_(std::move(name)) {}
  ~ProbeWriter() override {
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty()) unlinkat(folder_fd_, temporary_.c_str(), 0);
  }
  ProbeWriter(const ProbeWriter&) = delete;
  ProbeWriter& operator=(const ProbeWriter&) = delete;

  bool open_new() {
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      temporary_ = temporary_name_for(name_);
      fd_ = openat(folder_fd_, temporary_.c_str(),
                   O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) temporary_.clear();
    return fd_ >= 0;
  }
  bool write(std::string_view bytes) override {
    if (failed_ || fd_ < 0) return false;
    failed_ = !write_all_bytes(fd_, bytes);
    return !failed_;
  }
  bool publish() override {
    if (fd_ < 0) return false;
    bool ok = close(fd_) == 0 && !failed_;
    fd_ = -1;
    if (!ok) return false;
    for (const std::string& other : others_) {
      if (other != name_) unlinkat(folder_fd_, other.c_str(), 0);
    }
    if (renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str()) != 0) return false;
    temporary_.clear();
    return true;
  }

 private:
  int folder_fd_;
  std::vector<std::string> others_;
  std::string name_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<ProbeFolder> ProbeFolder::make(std::string* err) {
  // Counted from before the folder exists until it is noted, and checked
  // after the count: an ending run's handler either waits for the folder to
  // be noted or is seen here, so no folder outlives the run unnoted.
  ++folders_being_made;
  if (run_is_ending()) {
    --folders_being_made;
    *err = "run ending";
    return nullptr;
  }
  char name[] = ".sizetags-probe-XXXXXX";
  if (mkdtemp(name) == nullptr) {
    --folders_being_made;
    *err = std::strerror(errno);
    return nullptr;
  }
  int slot = note_folder(name);
  --folders_being_made;
  int fd = open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (slot < 0 || fd < 0 || run_is_ending()) {
    *err = slot < 0 ? "too many probe folders" : fd < 0 ? std::strerror(errno) : "run ending";
    if (fd >= 0) close(fd);
    remove_folder_now(name);
    if (slot >= 0) slots[slot].state.store(kFree);
    return nullptr;
  }
  return std::unique_ptr<ProbeFolder>(new ProbeFolder(fd, slot, name));
}

ProbeFolder::~ProbeFolder() {
  close(fd_);
  remove_folder_now(name_.c_str());
  slots[slot_].state.store(kFree);
}

std::vector<std::string> ProbeFolder::spellings(const std::string& name) const {
  std::vector<std::string> found;
  for (const std::string& entry : entry_names(fd_)) {
    if (same_ignoring_case(entry, name)) found.push_back(entry);
  }
  return found;
}

std::unique_ptr<FolderReader> ProbeFolder::open_for_reading(const std::string& name) {
  // The probe's own names are spelt as it wrote them, so the exact one
  // nearly always answers without a listing.
  std::string path = name;
  struct stat info;
  if (fstatat(fd_, name.c_str(), &info, 0) != 0) {
    std::vector<std::string> found = spellings(name);
    if (found.empty()) return nullptr;
    path = found.front();
  }
  int fd = openat(fd_, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  return descriptor_reader(fd);
}

std::unique_ptr<FolderWriter> ProbeFolder::create(const std::string& name) {
  auto writer = std::make_unique<ProbeWriter>(fd_, spellings(name), name);
  if (!writer->open_new()) return nullptr;
  return writer;
}

bool ProbeFolder::remove(const std::string& name) {
  bool gone = true;
  for (const std::string& spelling : spellings(name)) {
    if (is_directory_at(fd_, spelling)) continue;
    if (unlinkat(fd_, spelling.c_str(), 0) != 0 && errno != ENOENT) gone = false;
  }
  return gone;
}

int ProbeFolder::create_output(const std::string& name) {
  return openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}

void ProbeFolder::move_entries_here(const std::string& kept) {
  for (const std::string& name : entry_names(fd_)) {
    if (name == kept) continue;
    remove_every_spelling(name);
    FolderChange change(name);
    if (renameat(fd_, name.c_str(), AT_FDCWD, name.c_str()) == 0) change.added(name);
  }
}

void remove_probe_folders_now() {
  const timespec step{0, 1000 * 1000};
  // Folders being made in other threads are let to be noted first.
  for (int i = 0; i < 1000 && folders_being_made.load() > 0; ++i) nanosleep(&step, nullptr);
  for (Slot& slot : slots) {
    // A folder being noted in another thread is let to be noted first.
    for (int i = 0; i < 1000 && slot.state.load() == kFilling; ++i) nanosleep(&step, nullptr);
    if (slot.state.load() != kInUse) continue;
    remove_folder_now(slot.name);
  }
}

namespace {

bool is_left_probe_folder(const std::string& name) {
  return name.size() == kNameLength && name.compare(0, sizeof kPrefix - 1, kPrefix) == 0 &&
         is_directory_at(AT_FDCWD, name);
}

// ".NAME.<12 letters or digits>" for a NAME of `work_files`, any case.
bool is_left_temporary(const std::string& name, const std::vector<std::string>& work_files) {
  constexpr size_t kSuffix = 12;
  if (name.size() < kSuffix + 3 || name[0] != '.' || name[name.size() - kSuffix - 1] != '.') {
    return false;
  }
  for (size_t i = name.size() - kSuffix; i < name.size(); ++i) {
    char c = name[i];
    bool letter_or_digit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter_or_digit) return false;
  }
  std::string base = name.substr(1, name.size() - kSuffix - 2);
  for (const std::string& work_file : work_files) {
    if (same_ignoring_case(base, work_file)) return !is_directory_at(AT_FDCWD, name);
  }
  return false;
}

}  // namespace

void sweep_left_overs(const std::vector<std::string>& work_files) {
  for (const std::string& name : entry_names(AT_FDCWD)) {
    if (is_left_probe_folder(name)) {
      FolderChange change(name);
      remove_folder_now(name.c_str());
      change.removed(name);
    } else if (is_left_temporary(name, work_files)) {
      remove_file(name);
    }
  }
}

}  // namespace platform
