// probe_folder -- the private folders of probes that measure side by side.
#include "platform/probe_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor_file.h"
#include "platform/file_copy.h"
#include "platform/folder_listing.h"
#include "platform/folder_removal.h"
#include "platform/fresh_file.h"
#include "platform/probe_folder_marker.h"
#include "platform/run_ending.h"

namespace platform {

namespace {

// Gives a probe a directory of its own and serves its files relative to an open descriptor of it.
// Lookups ignore case by listing the folder and comparing names, while new files are written under
// a temporary name and take their real one only when published. The folder is noted with the run's
// ending when made and forgotten only after its removal. Its name is relative, so the current
// directory must stay the same for as long as the object lives.
const char kPrefix[] = ".sizetags-probe-";

// The names of a folder's entries, "." and ".." and the marker left out.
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
    if (name != "." && name != ".." && name != kProbeFolderMarker) names.push_back(name);
  }
  closedir(dir);
  return names;
}

bool is_directory_at(int folder_fd, const std::string& name) {
  struct stat info;
  return fstatat(folder_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

// Called in the order open_new, write, publish. The folder's descriptor is only borrowed, so a
// writer must not outlive its ProbeFolder.
class ProbeWriter : public FolderWriter {
 public:
  ProbeWriter(int folder_fd, std::vector<std::string> other_spellings, std::string name)
      : folder_fd_(folder_fd), others_(std::move(other_spellings)), name_(std::move(name)) {}
  // A name still in temporary_ means the file was not published, so it is deleted here.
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
      // Only a name already taken is worth another try with a fresh one; other errors would come
      // back each time.
      if (fd_ < 0 && errno != EEXIST) break;
    }
    // Cleared so that the destructor does not unlink a file this writer did not create.
    if (fd_ < 0) temporary_.clear();
    return fd_ >= 0;
  }
  bool write(std::string_view bytes) override {
    if (failed_ || fd_ < 0) return false;
    // A failure sticks: later writes are refused and publish gives false, so a file with a gap
    // never gets the real name.
    failed_ = !write_all_bytes(fd_, bytes);
    return !failed_;
  }
  bool publish() override {
    if (fd_ < 0) return false;
    // close may be the first to report a write error, so its result counts too. The descriptor is
    // given up either way, and the destructor must not close it again.
    bool ok = close(fd_) == 0 && !failed_;
    fd_ = -1;
    if (!ok) return false;
    for (const std::string& other : others_) {
      // The exact name is left for renameat, which replaces it in one step.
      if (other != name_) unlinkat(folder_fd_, other.c_str(), 0);
    }
    if (renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str()) != 0) return false;
    temporary_.clear();
    return true;
  }

 private:
  int folder_fd_;
  // The spellings present when create was called; name_ itself may be among them.
  std::vector<std::string> others_;
  std::string name_;
  std::string temporary_;
  int fd_ = -1;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<ProbeFolder> ProbeFolder::make(std::string* err) {
  *err = "run ending";
  std::string made_name;
  // Made and noted under the run's lock: no folder outlives an ending run unnoted.
  bool made = make_noted_folder([&](std::string* name) {
    std::string pattern = std::string(kPrefix) + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      *err = std::strerror(errno);
      return false;
    }
    *name = made_name = pattern;
    return true;
  });
  if (!made) return nullptr;
  int fd = open(made_name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 || !mark_probe_folder(fd)) {
    *err = std::strerror(errno);
    if (fd >= 0) close(fd);
    remove_folder_of_files(made_name.c_str());
    forget_folder(made_name);
    return nullptr;
  }
  return std::unique_ptr<ProbeFolder>(new ProbeFolder(fd, made_name));
}

ProbeFolder::~ProbeFolder() {
  close(fd_);
  remove_folder_of_files(name_.c_str());
  forget_folder(name_);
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
  // O_NONBLOCK keeps the open from waiting on a named pipe without a writer; the type is then
  // checked on the descriptor itself, so it holds for the very file opened.
  int fd = openat(fd_, path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  return descriptor_reader(fd);
}

// The spellings are listed now but removed only by publish, so an older file stays readable while
// its successor is written.
std::unique_ptr<FolderWriter> ProbeFolder::create(const std::string& name) {
  auto writer = std::make_unique<ProbeWriter>(fd_, spellings(name), name);
  if (!writer->open_new()) return nullptr;
  return writer;
}

// A name that is not there counts as gone. Directories are passed over without making the result
// false.
bool ProbeFolder::remove(const std::string& name) {
  bool gone = true;
  for (const std::string& spelling : spellings(name)) {
    if (is_directory_at(fd_, spelling)) continue;
    if (unlinkat(fd_, spelling.c_str(), 0) != 0 && errno != ENOENT) gone = false;
  }
  return gone;
}

int ProbeFolder::create_output(const std::string& name) {
  // The folder is private: an output file there is the last probe's.
  return openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool ProbeFolder::empty_but(const std::string& kept) {
  bool emptied = true;
  for (const std::string& name : entry_names(fd_)) {
    // unlinkat without AT_REMOVEDIR fails on a directory, which makes the result false; the loop
    // still goes on to the remaining entries.
    if (name != kept && unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) emptied = false;
  }
  return emptied;
}

void ProbeFolder::move_entries_here(const std::string& kept) {
  // The names are collected before the first rename, so moving entries out does not disturb the
  // reading.
  for (const std::string& name : entry_names(fd_)) {
    if (name == kept) continue;
    remove_every_spelling(name);
    FolderChange change(name);
    if (renameat(fd_, name.c_str(), AT_FDCWD, name.c_str()) == 0) change.added(name);
  }
}

}  // namespace platform
