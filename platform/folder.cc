// folder -- the whole view of the disk a probe has: one folder, its files
// found without regard to case.
#include "platform/folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor_file.h"
#include "platform/file_copy.h"
#include "platform/file_names.h"
#include "platform/fresh_file.h"

namespace platform {

namespace {

// A fresh file of the current directory, noted as a temporary of the run.
class FreshWriter : public FolderWriter {
 public:
  // After a successful publish this finds no descriptor and no temporary name, so the published
  // file stays; otherwise it removes the unfinished temporary.
  ~FreshWriter() override { discard_fresh_file(&file_); }
  bool create(const std::string& name) {
    std::string ignored;
    return create_fresh_file(name, &file_, &ignored);
  }
  bool write(std::string_view bytes) override {
    // A failure is final: bytes appended after a gap would make a file that only looks whole. The
    // descriptor is -1 before create and after publish, so writes are refused then too.
    if (failed_ || file_.fd < 0) return false;
    failed_ = !write_all_bytes(file_.fd, bytes);
    return !failed_;
  }
  bool publish() override {
    std::string ignored;
    if (failed_) {
      // An incomplete file must not take the name; `failed_` stays set, so a second publish ends
      // here as well.
      discard_fresh_file(&file_);
      return false;
    }
    return publish_fresh_file(&file_, &ignored);
  }

 private:
  FreshFile file_;
  bool failed_ = false;
};

class CurrentFolder : public Folder {
 public:
  int descriptor() const override { return -1; }
  std::unique_ptr<FolderReader> open_for_reading(const std::string& name) override {
    return descriptor_reader(open_regular_file(resolve_name(name), false));
  }
  std::unique_ptr<FolderWriter> create(const std::string& name) override {
    auto writer = std::make_unique<FreshWriter>();
    if (!writer->create(resolve_name(name))) return nullptr;
    return writer;
  }
  bool remove(const std::string& name) override { return remove_every_spelling(name); }
};

}  // namespace

std::unique_ptr<Folder> current_folder() {
  return std::make_unique<CurrentFolder>();
}

bool write_whole_file(Folder& folder, const std::string& name, std::string_view bytes) {
  std::unique_ptr<FolderWriter> writer = folder.create(name);
  // Each step runs only if the one before it succeeded. After a failed write the writer's
  // destructor finds nothing published and `name` keeps its content.
  return writer && writer->write(bytes) && writer->publish();
}

std::string read_start_of_file(Folder& folder, const std::string& name, size_t limit) {
  std::unique_ptr<FolderReader> reader = folder.open_for_reading(name);
  // A missing file and an empty one give the same result.
  return reader ? reader->read_at(0, limit) : "";
}

}  // namespace platform
