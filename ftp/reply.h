// reply -- server replies of the FTP control connection, taken line by
// line, and the data ports that passive-mode replies name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ftp {

enum class ReplyLine { taken, incomplete, too_long };

/// The reply codes the client acts on.
enum ReplyCode : int {
  kGreetingLater = 120,  // the real greeting follows
  kNoLoginNeeded = 202,  // USER is enough on this server
  kFileStatus = 213,
  kServiceReady = 220,
  kClosingControl = 221,
  kPassiveMode = 227,
  kExtendedPassiveMode = 229,
  kLoggedIn = 230,
  kPasswordNeeded = 331,
};

/// True for a code that says the command has started and a final reply follows.
inline bool is_preliminary(int code) {
  return code >= 100 && code < 200;
}

/// Takes the next line off the front of `pending`, the control bytes received
/// and not yet taken: up to an LF, or all that is left once the server has
/// `closed`; a CR before the line end is dropped. A line holding more than
/// `longest` bytes is too_long, as soon as that many have come without an LF,
/// and stays in `pending`.
ReplyLine take_reply_line(std::string* pending, bool closed, size_t longest, std::string* line);

/// True for a line that starts like a reply: three digits, then the end, a
/// blank or a hyphen.
bool is_reply_line(const std::string& line);

/// Collects the lines of one reply: a single "ddd text" line, or a first
/// "ddd-text" line up to the line that starts with the same code and a blank.
class ReplyCollector {
 public:
  /// Takes one line (without its line end); true once the reply is complete.
  bool add_line(const std::string& line);

  /// The reply code, 0 until a line with a code was taken.
  int code() const { return code_; }

  /// The text of the last line taken.
  const std::string& last_line() const { return last_line_; }

 private:
  int code_ = 0;
  bool continues_ = false;
  std::string last_line_;
};

/// The port of an extended passive reply, "229 text (|||port|)" with any
/// delimiter in place of "|".
bool extended_passive_port(const std::string& reply_line, uint16_t* port);

/// The port of a passive reply, "227 text (h1,h2,h3,h4,p1,p2)", with or
/// without the parentheses. The address is not given back: data connections
/// go to the control connection's peer, whatever a server names here.
bool passive_port(const std::string& reply_line, uint16_t* port);

}  // namespace ftp
