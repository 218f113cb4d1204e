// session -- one FTP control connection: replies, login, passive listings
// and the goodbye, all written to the transcript.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ftp/reply.h"
#include "ftp/session_limits.h"
#include "ftp/transcript.h"
#include "platform/run_ending.h"
#include "platform/socket.h"

namespace ftp {

/// A session that ends for good (`stopped`) once the server closes the
/// control connection or a limit is hit; the reason is in the transcript by
/// then. Its time runs from its making.
class FtpSession {
 public:
  FtpSession(FtpTranscript* transcript, const FtpLimits& limits);

  /// Resolves and connects, both within the connect limit, then reads the
  /// greeting. False when the session cannot go on.
  bool open(const std::string& host, uint16_t port);

  /// USER, then PASS when asked for; true when logged in.
  bool log_in(const std::string& user, const std::string& password);

  /// LIST with the path (nothing after LIST when it is empty) over a
  /// passive data connection; the listing goes to the transcript.
  void list(const std::string& path);

  /// True when the last listing holds the last name of its path anywhere,
  /// as a line for that file does; false for a path ending in "/".
  bool listing_named_file() const { return listing_named_file_; }

  /// TYPE I, then SIZE with the path, each with its reply; true when the
  /// server gave a size (213).
  bool ask_size(const std::string& path);

  /// RETR with the path over a passive data connection, `echo` written to
  /// the transcript just before it, and its first reply; a transfer it
  /// starts is ended at once (ABOR, the data connection closed, the
  /// transfer's last reply read), as no byte of it is needed.
  void ask_for_file(const std::string& path, const std::string& echo);

  /// QUIT, and the replies up to its own (221).
  void quit();

  bool stopped() const { return stopped_; }

 private:
  bool send_command(const std::string& command);
  bool read_reply(ReplyCollector* reply);
  bool command(const std::string& command, ReplyCollector* reply);
  bool next_line(std::string* line);
  bool open_data_connection(platform::Descriptor* data);
  bool passive_data_port(bool ipv6, uint16_t* port);
  void receive_listing(const platform::Descriptor& data);
  void note_listing_bytes(const std::string& bytes);
  bool take_control_bytes();
  platform::Deadline wait_deadline(int limit_ms) const;
  bool out_of_time();
  void time_out(int limit_ms);
  bool transcript_has_room();
  void stop(const std::string& reason);

  FtpTranscript* transcript_;
  FtpLimits limits_;
  platform::Deadline deadline_;
  platform::Descriptor control_;
  // After control_, so it is forgotten before the socket closes.
  std::unique_ptr<platform::SessionSocketNote> control_note_;
  std::string pending_;  // control bytes received and not yet taken as lines
  bool control_closed_ = false;
  bool stopped_ = false;
  std::string listed_name_;   // the last name of the path listed
  std::string listing_tail_;  // the listing's last bytes, a name across pieces
  bool listing_named_file_ = false;
  int replies_due_ = 0;  // replies to come before the next command's own
};

constexpr const char* kRefusedCommand = "Befehl abgelehnt: Zeilenende oder NUL im Befehl.";

/// True when a command holds CR, LF or NUL, which could smuggle a second
/// command onto the control connection.
bool holds_line_break_or_nul(const std::string& command);

/// The transcript's words for a failed connect: the system's text, or that
/// the time ran out.
std::string connect_failure_text(const platform::SocketFailure& failure);

}  // namespace ftp
