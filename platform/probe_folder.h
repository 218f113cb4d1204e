// probe_folder -- the private folders of probes that measure side by side.
//
// Each probe gets a folder `.sizetags-probe-XXXXXX` of the current
// directory, fresh or emptied, and reaches it only through its descriptor. Each is noted with
// the run's ending (run_ending.h), so a signal removes it with the run; one
// that a killed run left is removed by the next run (left_over_sweep.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"

namespace platform {

class ProbeFolder : public Folder {
 public:
  /// Makes a new private folder; nullptr, with the reason, when it cannot be made.
  static std::unique_ptr<ProbeFolder> make(std::string* err);
  /// Removes the folder and everything in it.
  ~ProbeFolder() override;
  ProbeFolder(const ProbeFolder&) = delete;
  ProbeFolder& operator=(const ProbeFolder&) = delete;

  int descriptor() const override { return fd_; }
  std::unique_ptr<FolderReader> open_for_reading(const std::string& name) override;
  std::unique_ptr<FolderWriter> create(const std::string& name) override;
  bool remove(const std::string& name) override;

  /// A plain file of the folder for a child's output, empty; -1 when it
  /// cannot be opened.
  int create_output(const std::string& name);

  /// Removes every entry but `kept`, so the folder serves its next probe;
  /// false when one could not be removed.
  bool empty_but(const std::string& kept);

  /// Moves every entry but `kept` into the current directory, in place of
  /// every spelling of its name there. Only the thread of the file table
  /// may call it, as it changes that thread's folder.
  void move_entries_here(const std::string& kept);

 private:
  ProbeFolder(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  std::vector<std::string> spellings(const std::string& name) const;

  int fd_;
  std::string name_;
};

}  // namespace platform
