// ftp_listing -- what one listing line says of the name it lists: a size, a
// folder, or a symbolic link to another name.
#pragma once

#include <string>

namespace annotator {

enum class ListingKind { file, folder, link };

struct ListingEntry {
  ListingKind kind = ListingKind::file;
  double size = 0;          // of a file: 0 when its size field is no plain whole number
  std::string link_target;  // of a link: the text after " -> ", as the server wrote it
};

/// Reads a trimmed listing line in the long form (permissions, links, owner,
/// group, size, date, name; a "d" or "l" first makes a folder or a link) or
/// in the MS-DOS form (date, time, size or <DIR>, name). Any other line is
/// read as the long form: the size is its fifth blank-separated field.
ListingEntry read_listing_line(const std::string& line);

}  // namespace annotator
