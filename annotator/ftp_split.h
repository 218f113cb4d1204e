// ftp_split -- an ftp link taken apart into host, path and file name, and the
// script that lists it.
#pragma once

#include <string>
#include <vector>

namespace annotator {

struct FtpLink {
  std::string host;       // up to the first "/" after "://", unchanged (no port split off)
  std::string path;       // from that "/" on; empty when the host ends the target
  std::string file_name;  // after the last "/" of the whole target; empty after a final "/"
};

/// Splits a link target that holds "://".
FtpLink split_ftp_link(const std::string& link_target);

/// True when the host holds only A-Z, a-z, 0-9, ".", "-" and "_": only such a
/// name is handed to the client (a port, a user part or a blank is refused).
bool host_is_acceptable(const std::string& host);

/// The four script lines: user, password, the listing command, quit.
std::vector<std::string> script_lines(const FtpLink& link, const std::string& password);

}  // namespace annotator
