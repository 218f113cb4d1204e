// ftp_listing -- what one listing line says of the name it lists: a size, a
// folder, or a symbolic link to another name.
#include "annotator/ftp_listing.h"

#include <vector>

#include "common/stated_size.h"

namespace annotator {

namespace {

constexpr size_t kFieldsRead = 5;
constexpr const char* kArrow = " -> ";

// The first `count` blank-separated fields; a tab is part of a field.
std::vector<std::string> leading_fields(const std::string& line, size_t count) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (fields.size() < count) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    size_t end = line.find(' ', at);
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

// `text` against a shape where "9" stands for any digit and every other
// character for itself.
bool has_shape(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

bool is_dos_date(const std::string& field) {
  return has_shape(field, "99-99-99") || has_shape(field, "99-99-9999");
}

bool is_dos_time(const std::string& field) {
  return has_shape(field, "99:99") || has_shape(field, "99:99AM") || has_shape(field, "99:99PM");
}

// The permissions of the long form: a type letter, then nine of r, w, x, s,
// t and "-" in either case (an ACL mark may follow).
bool is_permissions(const std::string& field) {
  if (field.size() < 10) return false;
  for (size_t i = 1; i < 10; ++i) {
    if (std::string("rwxsStTlL-").find(field[i]) == std::string::npos) return false;
  }
  return true;
}

double size_of(const std::string& field) {
  return common::stated_size(field).value_or(0);
}

}  // namespace

ListingEntry read_listing_line(const std::string& line) {
  std::vector<std::string> fields = leading_fields(line, kFieldsRead);
  ListingEntry entry;
  if (fields.size() >= 3 && is_dos_date(fields[0]) && is_dos_time(fields[1])) {
    if (fields[2] == "<DIR>") entry.kind = ListingKind::folder;
    entry.size = entry.kind == ListingKind::file ? size_of(fields[2]) : 0;
    return entry;
  }
  bool long_form = !fields.empty() && is_permissions(fields[0]);
  size_t arrow = line.find(kArrow);
  if (long_form && fields[0][0] == 'd') {
    entry.kind = ListingKind::folder;
  } else if (long_form && fields[0][0] == 'l' && arrow != std::string::npos) {
    entry.kind = ListingKind::link;
    entry.link_target = line.substr(arrow + std::string(kArrow).size());
  } else if (fields.size() == kFieldsRead) {
    entry.size = size_of(fields[4]);
  }
  return entry;
}

}  // namespace annotator
