// transcript -- the FTP client's transcript file: CR LF lines, listings as
// received, and a byte limit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"

namespace ftp {

/// The transcript file: every line written with CR LF. Once `limit_bytes`
/// are written it is full: cut there, closed by a line saying so, and it
/// takes nothing more. A write that fails ends the writing too.
class FtpTranscript {
 public:
  FtpTranscript(platform::FolderWriter* out, int64_t limit_bytes);
  void line(const std::string& text);

  /// Listing bytes as received, every LF (with a CR before it) made a CR LF
  /// and a last line without one given one by finish_listing.
  void listing_bytes(const std::string& bytes);
  void finish_listing();

  bool full() const { return full_ || write_failed_; }
  bool write_failed() const { return write_failed_; }

 private:
  void write(const std::string& bytes);

  void put(const std::string& bytes);

  platform::FolderWriter* out_;
  int64_t limit_bytes_;
  int64_t written_ = 0;
  bool full_ = false;
  bool write_failed_ = false;
  bool at_line_start_ = true;
  bool cr_pending_ = false;
  bool line_open_ = false;
};

}  // namespace ftp
