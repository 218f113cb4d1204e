// memory_folder -- a folder kept in memory, for tests of code that works
// through the folder seam.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "platform/folder.h"

namespace testing_support {

// Files live in a map from name to bytes. A reader copies the bytes when it is opened, so later
// changes to the folder do not reach it. A writer gathers its bytes privately and puts them in the
// map only on publish; it points back to its folder, which must outlive it.
class MemoryReader : public platform::FolderReader {
 public:
  explicit MemoryReader(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t length() const override { return bytes_.size(); }
  std::string read_at(uint64_t offset, size_t count) override {
    // substr would throw for an offset past the end; a count that runs over is merely cut, so 5
    // bytes asked at offset 8 of 10 give 2.
    if (offset >= bytes_.size()) return "";
    return bytes_.substr(static_cast<size_t>(offset), count);
  }

 private:
  std::string bytes_;
};

/// Names are matched without regard to A-Z case, as on disk.
class MemoryFolder : public platform::Folder {
 public:
  std::map<std::string, std::string> files;
  int writes_failing_after = -1;  // that many writes succeed, then every one fails

  int descriptor() const override { return -1; }
  std::unique_ptr<platform::FolderReader> open_for_reading(const std::string& name) override {
    auto found = find(name);
    if (found == files.end()) return nullptr;
    return std::make_unique<MemoryReader>(found->second);
  }
  std::unique_ptr<platform::FolderWriter> create(const std::string& name) override {
    return std::make_unique<Writer>(this, name);
  }
  bool remove(const std::string& name) override {
    // Repeats because a test may have put both A.txt and a.txt into the map.
    for (auto found = find(name); found != files.end(); found = find(name)) files.erase(found);
    return true;
  }

 private:
  class Writer : public platform::FolderWriter {
   public:
    Writer(MemoryFolder* folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    bool write(std::string_view bytes) override {
      // Tested before the countdown: starting from 2, two writes succeed and the third fails. The
      // count is shared by the folder's writers and stays at 0.
      if (folder_->writes_failing_after == 0) failed_ = true;
      if (folder_->writes_failing_after > 0) --folder_->writes_failing_after;
      if (!failed_) bytes_.append(bytes);
      return !failed_;
    }
    bool publish() override {
      if (failed_) return false;
      // Drops an entry spelled in another case, which the assignment would leave beside the new
      // one.
      folder_->remove(name_);
      folder_->files[name_] = bytes_;
      return true;
    }

   private:
    MemoryFolder* folder_;
    std::string name_, bytes_;
    bool failed_ = false;
  };

  static std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return text;
  }
  std::map<std::string, std::string>::iterator find(const std::string& name) {
    auto exact = files.find(name);
    if (exact != files.end()) return exact;
    return std::find_if(files.begin(), files.end(),
                        [&](const auto& entry) { return lower(entry.first) == lower(name); });
  }
};

}  // namespace testing_support
