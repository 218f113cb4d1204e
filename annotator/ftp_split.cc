// ftp_split -- an ftp link taken apart into host, path and file name, and the
// script that lists it.
#include "annotator/ftp_split.h"

#include <algorithm>

#include "common/text.h"
#include "ftp/path.h"
#include "ftp/transcript_markers.h"
#include "platform/host_name.h"

namespace annotator {

namespace {

// Only these users log in as no one in particular: a page must not have the
// annotator log in with someone's account.
void take_anonymous_user(FtpLink* link) {
  // The last '@' ends the login, so a password may hold one itself: "ftp:me@mail@h" gives the
  // password "me@mail" and the host "h".
  size_t at = link->host.rfind('@');
  if (at == std::string::npos) return;
  std::string user_part = link->host.substr(0, at);
  size_t colon = user_part.find(':');
  // Decoded only after the split at the colon, so an escaped colon cannot act as the separator.
  std::string user = ftp::decoded_url_path(user_part.substr(0, colon));
  std::string lower = common::lower_cased(user);
  // For another user the host keeps its '@', a character host_is_acceptable refuses.
  if (lower != "anonymous" && lower != "ftp") return;
  std::string password;
  if (colon != std::string::npos) password = ftp::decoded_url_path(user_part.substr(colon + 1));
  // A line end in it would add a line of its own to the script.
  for (char c : password) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return;
  }
  // Set only once both checks have passed, so a login that is not taken leaves the link as it was.
  link->user = user;
  link->password = password;
  link->host = link->host.substr(at + 1);
}

// ";type=a", ";type=i" or ";type=d" at the end of the path: how to fetch,
// not what.
void take_typecode(FtpLink* link) {
  constexpr size_t kLength = 7;  // ";type=x"
  if (link->path.size() < kLength) return;
  std::string tail = common::lower_cased(link->path.substr(link->path.size() - kLength));
  if (tail.compare(0, 6, ";type=") != 0 || std::string("aid").find(tail[6]) == std::string::npos)
    return;
  // The suffix holds no '/', so it lies wholly within the file name as well, and both can be cut
  // by the same length.
  link->path.resize(link->path.size() - kLength);
  link->file_name.resize(link->file_name.size() - kLength);
  // Type "d" asks for a folder: "/pub;type=d" becomes "/pub/" with an empty file name.
  if (tail[6] == 'd' && (link->path.empty() || link->path.back() != '/')) {
    link->path += '/';
    link->file_name.clear();
  }
}

}  // namespace

FtpLink split_ftp_link(const std::string& link_target) {
  FtpLink link;
  std::string rest = common::part(link_target, common::position_of(1, link_target, "://") + 3);
  // The added "/" gives a link without a path an end for its host.
  link.host = common::left_part(rest, common::position_of(1, rest + "/", "/") - 1);
  link.path = common::part(rest, common::length(link.host) + 1);
  link.file_name = link_target.substr(link_target.rfind('/') + 1);
  // Must follow the cutting of the path, which relies on the length of the host with its login
  // still in it. The listed forms come last, so they are decoded without the typecode.
  take_anonymous_user(&link);
  take_typecode(&link);
  link.listed_path = ftp::decoded_url_path(link.path);
  link.listed_name = ftp::decoded_url_path(link.file_name);
  return link;
}

namespace {

// `path` with its "." and ".." segments resolved; ".." never climbs above the
// start.
std::string without_dot_segments(const std::string& path) {
  std::vector<std::string> kept;
  size_t at = 0;
  // Runs once more at the very end, so that a closing "/" yields an empty last segment, which is
  // kept: "/a/../b/" becomes "/b/".
  while (at <= path.size()) {
    size_t end = std::min(path.find('/', at), path.size());
    std::string segment = path.substr(at, end - at);
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (segment != "." && !(segment.empty() && end < path.size())) {
      kept.push_back(segment);
    }
    at = end + 1;
  }
  std::string resolved = path.empty() || path[0] != '/' ? "" : "/";
  for (size_t i = 0; i < kept.size(); ++i) resolved += (i > 0 ? "/" : "") + kept[i];
  return resolved;
}

}  // namespace

FtpLink followed_link(const FtpLink& link, const std::string& target) {
  // With no "/" in the path, rfind gives npos, and adding 1 wraps to 0: the folder is empty.
  std::string folder = link.listed_path.substr(0, link.listed_path.rfind('/') + 1);
  FtpLink followed;
  followed.host = link.host;
  followed.user = link.user;
  followed.password = link.password;
  // A relative target starts from the link's folder: "../a b/x.zip" seen in "/pub/" becomes "/a
  // b/x.zip".
  followed.listed_path = without_dot_segments(target.rfind('/', 0) == 0 ? target : folder + target);
  followed.listed_name = followed.listed_path.substr(followed.listed_path.rfind('/') + 1);
  // Encoded anew from the resolved path, because script_lines writes this form, not the listed
  // one.
  followed.path = ftp::encoded_url_path(followed.listed_path);
  followed.file_name = ftp::encoded_url_path(followed.listed_name);
  return followed;
}

bool host_is_acceptable(const std::string& host) {
  for (char c : host) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '.' && c != '-' && c != '_') return false;
  }
  return true;
}

namespace {

bool is_ipv6_literal(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex && c != ':' && c != '.') return false;
  }
  return true;
}

bool read_port(const std::string& text, uint16_t* port) {
  // Five digits keep the value at 99999 or less, so the sum cannot overflow before the range
  // check.
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + unsigned(c - '0');
  }
  if (value == 0 || value > 65535) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

}  // namespace

bool ftp_server(const std::string& host_text, std::string* host, uint16_t* port) {
  constexpr uint16_t kFtpPort = 21;
  *port = kFtpPort;
  // The colons of a bracketed address belong to it, so only a host without the bracket is split at
  // its last colon.
  if (host_text.empty() || host_text[0] != '[') {
    size_t colon = host_text.rfind(':');
    std::string name = host_text.substr(0, colon);
    if (colon != std::string::npos &&
        (name.empty() || !read_port(host_text.substr(colon + 1), port)))
      return false;
    // A name with umlauts is asked for in its ASCII form, as browsers do.
    *host = platform::ascii_host_name(name);
    return host_is_acceptable(*host);
  }
  // "[::1]:2121" gives "::1" and 2121; without a port, 21 stays.
  size_t close = host_text.find(']');
  if (close == std::string::npos) return false;
  *host = host_text.substr(1, close - 1);
  std::string after = host_text.substr(close + 1);
  if (!is_ipv6_literal(*host)) return false;
  return after.empty() || (after[0] == ':' && read_port(after.substr(1), port));
}

// User and password fall back separately: a link with the user "ftp" and no password still sends
// the password passed in.
std::vector<std::string> script_lines(const FtpLink& link, const std::string& password) {
  return {link.user.empty() ? "anonymous" : link.user,
          link.password.empty() ? password : link.password,
          ftp::kListingEcho + ("\"" + link.path + "\""), "quit"};
}

}  // namespace annotator
