// fresh_file -- a file written beside its name and renamed over it when complete.
//
// The programs work in the author's own folder: a file they create or empty
// must never be an existing file, never be written through a link, and
// appear under its name only once it is whole.
#pragma once

#include <string>

namespace platform {

/// One file being written. While it is, it lives under an unpredictable name
/// in the folder of `name` and is noted as a temporary of the run.
struct FreshFile {
  int fd = -1;            // open for reading and writing, close-on-exec
  std::string name;       // the name it takes when complete
  std::string temporary;  // the name it has meanwhile; empty once gone
};

/// An unpredictable name ".NAME.sizetags-<12 letters or digits>" in the
/// folder of `name` (NAME cut to 200 bytes): hidden, and no spelling of a
/// name the programs use.
std::string temporary_name_for(const std::string& name);

/// True when `name` (a plain name) has the form temporary_name_for gives;
/// `base` gets the NAME it stands for, as cut.
bool is_temporary_name(const std::string& name, std::string* base);

/// The NAME part temporary_name_for gives for `name`.
std::string temporary_base_of(const std::string& name);

/// Creates `*file` for `name` with O_CREAT|O_EXCL, mode 0644 less the umask.
bool create_fresh_file(const std::string& name, FreshFile* file, std::string* error);

/// Closes the descriptor if still open, then gives the file its name: every
/// other spelling of the name (letter case aside) is removed first, and a
/// link of that name is replaced, never followed. On any failure the
/// temporary is removed and the name keeps what it had.
bool publish_fresh_file(FreshFile* file, std::string* error);

/// Closes the descriptor if still open and removes the temporary.
void discard_fresh_file(FreshFile* file);

/// The same, owned: discarded on destruction unless published.
class ScopedFreshFile {
 public:
  ScopedFreshFile() = default;
  ~ScopedFreshFile() { discard_fresh_file(&file_); }
  ScopedFreshFile(const ScopedFreshFile&) = delete;
  ScopedFreshFile& operator=(const ScopedFreshFile&) = delete;

  bool create(const std::string& name, std::string* error) {
    return create_fresh_file(name, &file_, error);
  }
  int fd() const { return file_.fd; }
  bool publish(std::string* error) { return publish_fresh_file(&file_, error); }

 private:
  FreshFile file_;
};

}  // namespace platform
