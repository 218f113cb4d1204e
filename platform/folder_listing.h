// folder_listing -- one listing per folder, read again only when the folder changes.
//
// Names are matched without regard to case against the folder's entries; a
// run looks up several names per link, and reading the whole folder for each
// would make a crowded folder slow. A listing is trusted while the folder
// keeps its identity and modification time (st_dev, st_ino, st_mtim), so a
// change of working folder or a file added by another process is seen at
// the next look-up. The program's own changes are applied to the listing as
// they are made, so they cost no new reading. A short run that is alone in
// its folder may keep its listings for its whole life, asking the folder
// nothing more once it has read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// True when the two names differ at most in the case of A to Z.
bool same_ignoring_case(const std::string& a, const std::string& b);

/// The entries of `folder` ("" for the current one; else with its slash)
/// that match `base` without regard to A-Z case, in the order the folder
/// gives them, each with `folder` before it. `first_only` stops at one.
std::vector<std::string> entries_matching(const std::string& folder, const std::string& base,
                                          bool first_only);

/// From now on a listing once read stays current for the rest of the
/// process: only its own changes, applied as they are made, alter it. For a
/// run so short that a change by another process during it is no case to
/// serve, and that keeps its working folder (pagefetch); a long run keeps
/// checking the folder's stamp.
void keep_listings_for_the_run();

/// Whether `base` is an entry of `folder` by its exact spelling, by the
/// listing of a run that keeps its listings; nullopt when no listing of the
/// folder is at hand, so the file system must be asked.
std::optional<bool> kept_entry_exists(const std::string& folder, const std::string& base);

/// Drops what is known of `folder`'s entries, so that the next look-up reads
/// it afresh: after many changes at once, cheaper than keeping it in step.
void forget_listing(const std::string& folder);

/// Keeps the listing of one folder in step with a change this process makes
/// there. Made just before the change, told of it after; only a listing
/// that was current before the change is kept, with the folder's new time.
class FolderChange {
 public:
  explicit FolderChange(const std::string& path);
  ~FolderChange();
  FolderChange(const FolderChange&) = delete;
  FolderChange& operator=(const FolderChange&) = delete;

  /// `path` (in the same folder) now exists, or no longer does.
  void added(const std::string& path);
  void removed(const std::string& path);

 private:
  std::string folder_;
  bool current_ = false;
};

}  // namespace platform
