// ftp_split -- an ftp link taken apart into host, path and file name, and the
// script that lists it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace annotator {

struct FtpLink {
  std::string host;       // up to the first "/" after "://", unchanged (no port split off)
  std::string path;       // from that "/" on; empty when the host ends the target
  std::string file_name;  // after the last "/" of the whole target; empty after a final "/"
  // The path and file name as the server knows them (%-escapes decoded): the
  // names a listing line is matched against.
  std::string listed_path;
  std::string listed_name;
  // The anonymous user the link names ("anonymous" or "ftp") and its
  // password; both empty for the usual anonymous login.
  std::string user;
  std::string password;
};

/// Splits a link target that holds "://". An anonymous user part
/// ("anonymous@", "ftp:secret@") is taken off the host; any other stays, so
/// the host is refused. A typecode at the path's end (";type=a", "i" or
/// "d") is no part of the name; "d" asks for the folder's listing.
FtpLink split_ftp_link(const std::string& link_target);

/// The link that a symbolic link's `target` (from the listing line of
/// `link`) names: taken from the folder of the listed path unless it starts
/// with "/", with "." and ".." segments resolved.
FtpLink followed_link(const FtpLink& link, const std::string& target);

/// True when the host holds only A-Z, a-z, 0-9, ".", "-" and "_": only such a
/// name is handed to the client (a port, a user part or a blank is refused).
bool host_is_acceptable(const std::string& host);

/// The server a host text names: a name or IPv4 address that passes
/// host_is_acceptable (in its ASCII form, for a name with umlauts), or an
/// IPv6 literal "[v6]" (hex digits, ":" and "." inside the brackets); either
/// on port 21 or with ":port" after it (1 to 65535). False for any other
/// text, a user part included.
bool ftp_server(const std::string& host_text, std::string* host, uint16_t* port);

/// The four script lines: user, password, the listing command, quit. The
/// link's own user and password stand in for "anonymous" and `password`.
std::vector<std::string> script_lines(const FtpLink& link, const std::string& password);

}  // namespace annotator
