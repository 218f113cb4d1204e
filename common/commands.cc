// commands -- the fixed commands, carried out in-process.
#include "common/commands.h"

#include "common/exchange_files.h"
#include "common/failure_reason.h"
#include "common/file_table.h"
#include "platform/file_copy.h"
#include "platform/file_names.h"

namespace common {

namespace {

// Drops the error text and keeps only errno through note_failure, so a caller that stops can still
// get the cause from failure_reason().
bool copy_quietly(const std::string& from, const std::string& to) {
  std::string error;
  if (platform::copy_files({platform::resolve_name(from)}, platform::resolve_name(to), &error)) {
    return true;
  }
  // Must directly follow the failed copy, since any call in between could overwrite errno.
  note_failure();
  return false;
}

}  // namespace

// An unreadable page also returns true, though copy_quietly has by then noted a reason for it.
bool copy_page_to_work_copy(const std::string& page_name) {
  if (copy_quietly(page_name, "sizetags.dat")) return true;
  // Only a page that cannot be read is the missing page; anything else is
  // the work copy failing.
  return !platform::is_readable_file(platform::resolve_name(page_name));
}

bool convert_work_copy_line_ends(const std::function<void(std::string_view)>& converted) {
  std::string error;
  if (platform::convert_to_crlf(platform::resolve_name("sizetags.dat"),
                                platform::resolve_name("unix2dos.out"), &error, converted)) {
    return true;
  }
  note_failure();
  return false;
}

// Failure here shows its error text on the console and does not call note_failure, so
// failure_reason() still gives whatever was noted before.
bool copy_page_to_bytes_file(const std::string& page_name) {
  std::string error;
  bool ok = platform::copy_files(
      {platform::resolve_name("sizetags.nul"), platform::resolve_name(page_name)},
      platform::resolve_name(platform::base_name(page_name) + ".bytes"), &error);
  print_line(kConsole, ok ? "        1 Datei(en) kopiert." : "Fehler beim Kopieren: " + error);
  return ok;
}

// The result is dropped; a failed copy shows only in the noted reason.
void copy_first_response() {
  copy_quietly(kResponseFileName, kFirstResponseFileName);
}

}  // namespace common
