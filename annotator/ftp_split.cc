// ftp_split -- an ftp link taken apart into host, path and file name, and the
// script that lists it.
#include "annotator/ftp_split.h"

#include "common/text.h"

namespace annotator {

FtpLink split_ftp_link(const std::string& link_target) {
  FtpLink link;
  std::string rest = common::part(link_target, common::position_of(1, link_target, "://") + 3);
  link.host = common::left_part(rest, common::position_of(1, rest + "/", "/") - 1);
  link.path = common::part(rest, common::length(link.host) + 1);
  link.file_name = link_target.substr(link_target.rfind('/') + 1);
  return link;
}

bool host_is_acceptable(const std::string& host) {
  for (char c : host) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '.' && c != '-' && c != '_') return false;
  }
  return true;
}

std::vector<std::string> script_lines(const FtpLink& link, const std::string& password) {
  return {"anonymous", password, "dir \"" + link.path + "\"", "quit"};
}

}  // namespace annotator
