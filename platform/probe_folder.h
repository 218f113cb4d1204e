// probe_folder -- the private folders of probes that measure side by side.
//
// Each probe gets a fresh folder `.sizetags-probe-XXXXXX` in the current
// directory and reaches it only through its descriptor. Every folder still
// there when the run ends by a signal is removed with it; one that a killed
// run left is removed by the next run.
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

  /// A new plain file of the folder for a child's output; -1 when it cannot be made.
  int create_output(const std::string& name);

  /// Moves every entry but `kept` into the current directory, in place of
  /// every spelling of its name there. Only the thread of the file table
  /// may call it, as it changes that thread's folder.
  void move_entries_here(const std::string& kept);

 private:
  ProbeFolder(int fd, int slot, std::string name) : fd_(fd), slot_(slot), name_(std::move(name)) {}
  std::vector<std::string> spellings(const std::string& name) const;

  int fd_;
  int slot_;
  std::string name_;
};

/// Removes every probe folder of this run; to be called after
/// end_running_children_now, from which on no folder is made. Safe in a
/// signal handler.
void remove_probe_folders_now();

/// Removes what a run that was killed left in the current directory: probe
/// folders, and temporaries of the files named in `work_files` (any case).
/// Only to be called while this run holds the folder's lock.
void sweep_left_overs(const std::vector<std::string>& work_files);

}  // namespace platform
