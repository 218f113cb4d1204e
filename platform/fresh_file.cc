// fresh_file -- a file written beside its name and renamed over it when complete.
#include "platform/fresh_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_names.h"
#include "platform/folder_listing.h"
#include "platform/run_ending.h"

namespace platform {

namespace {

// A name taken by someone else is tried again; a folder where this many
// random names are all taken is not one to write in.
constexpr int kNameAttempts = 100;
constexpr size_t kSuffixLength = 12;
// Keeps the temporary name within the 255 bytes a name may have, however
// long the name it stands for.
constexpr size_t kLongestBaseKept = 200;
// Between the name and the random letters: what tells the program's own
// temporaries from an author's ".NAME.backup202412".
const char kMarker[] = ".sizetags-";
// Without the closing NUL, 10 bytes. The longest temporary name is thus 1 + 200 + 10 + 12 = 223
// bytes.
constexpr size_t kMarkerLength = sizeof kMarker - 1;

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string random_suffix() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kSuffixLength] = {};
  size_t got = 0;
  // getrandom may be interrupted by a signal or give fewer bytes than asked, so the rest is
  // fetched in further rounds.
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  std::string suffix;
  // The divisor is 62, leaving out the closing NUL: a byte of 200 gives index 14, the letter 'o'.
  for (size_t i = 0; i < kSuffixLength; ++i) suffix += kLetters[bytes[i] % (sizeof kLetters - 1)];
  return suffix;
}

void close_descriptor(FreshFile* file) {
  if (file->fd >= 0) close(file->fd);
  file->fd = -1;
}

bool fail(FreshFile* file, const std::string& what, std::string* error) {
  *error = what + ": " + std::strerror(errno);
  // Only after the message is made: the close and unlink in here may change errno.
  discard_fresh_file(file);
  return false;
}

}  // namespace

std::string temporary_name_for(const std::string& name) {
  size_t slash = name.rfind('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  // The folder part is kept, so the later rename stays within one folder: "a/page" becomes
  // "a/.page.sizetags-" and 12 letters or digits.
  return folder + "." + base_name(name).substr(0, kLongestBaseKept) + kMarker + random_suffix();
}

bool is_temporary_name(const std::string& name, std::string* base) {
  size_t fixed = 1 + kMarkerLength + kSuffixLength;
  if (name.size() <= fixed || name[0] != '.') return false;
  // Counted from the end, so a NAME that itself holds the marker is still split rightly. For "out"
  // the whole is 26 bytes, the marker starts at 26 - 12 - 10 = 4, and the base is the 3 bytes from
  // 1.
  size_t marker_at = name.size() - kSuffixLength - kMarkerLength;
  if (name.compare(marker_at, kMarkerLength, kMarker) != 0) return false;
  for (size_t i = name.size() - kSuffixLength; i < name.size(); ++i) {
    if (!is_letter_or_digit(name[i])) return false;
  }
  *base = name.substr(1, marker_at - 1);
  return base->size() <= kLongestBaseKept && base->find('/') == std::string::npos;
}

std::string temporary_base_of(const std::string& name) {
  return base_name(name).substr(0, kLongestBaseKept);
}

bool create_fresh_file(const std::string& name, FreshFile* file, std::string* error) {
  // A FreshFile used again gives up its earlier descriptor and temporary first; overwriting the
  // fields would leak both.
  discard_fresh_file(file);
  file->name = name;
  int failure = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string temporary = temporary_name_for(name);
    failure = ECANCELED;  // the run is ending: nothing new is made
    bool made = make_noted_temporary([&](std::string* path) {
      // Made before the open, since it must compare the folder's stamp with the listing while the
      // folder is still unchanged.
      FolderChange change(temporary);
      int fd = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
      if (fd < 0) {
        failure = errno;
        return false;
      }
      change.added(temporary);
      file->fd = fd;
      file->temporary = temporary;
      *path = temporary;
      return true;
    });
    if (made) return true;
    // Only a taken name is worth another try; a missing folder or an ending run would fail the
    // same way each time.
    if (failure != EEXIST) break;
  }
  // Set again because the clean-up since the failed open may have changed errno.
  errno = failure;
  *error = name + ": " + std::strerror(errno);
  return false;
}

bool publish_fresh_file(FreshFile* file, std::string* error) {
  // Empty before creation, after a discard and after a publish, so publishing twice fails.
  if (file->temporary.empty()) {
    *error = file->name + ": not written";
    return false;
  }
  if (file->fd >= 0) {
    int fd = file->fd;
    // Cleared before the close, so the discard inside `fail` cannot close the same number again.
    // The close is checked because some file systems report a failed write only there.
    file->fd = -1;
    if (close(fd) != 0) return fail(file, file->name, error);
  }
  for (const std::string& spelling : spellings_of(file->name)) {
    // The exact spelling is left to rename, which replaces it in one step: a reader finds the old
    // file or the new one.
    if (spelling == file->name) continue;
    FolderChange change(spelling);
    if (unlink(spelling.c_str()) == 0) change.removed(spelling);
  }
  {
    FolderChange change(file->name);
    if (rename(file->temporary.c_str(), file->name.c_str()) != 0) {
      return fail(file, file->name, error);
    }
    // One rename changes two entries, and the kept listing must be told of both.
    change.removed(file->temporary);
    change.added(file->name);
  }
  forget_temporary(file->temporary);
  // Turns a later discard, such as the one in an owner's destructor, into a no-op.
  file->temporary.clear();
  return true;
}

void discard_fresh_file(FreshFile* file) {
  close_descriptor(file);
  if (file->temporary.empty()) return;
  FolderChange change(file->temporary);
  if (unlink(file->temporary.c_str()) == 0) change.removed(file->temporary);
  forget_temporary(file->temporary);
  file->temporary.clear();
}

}  // namespace platform
