// ftp_session -- one FTP control connection and its transcript: replies,
// login, passive listings and the goodbye.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/ftp_client.h"
#include "platform/ftp_reply.h"
#include "platform/ftp_socket.h"

namespace platform {

/// The transcript file: every line written with CR LF.
class FtpTranscript {
 public:
  explicit FtpTranscript(const std::string& path);
  void line(const std::string& text);

  /// Listing bytes as received, every LF (with a CR before it) made a CR LF
  /// and a last line without one given one by finish_listing.
  void listing_bytes(const std::string& bytes);
  void finish_listing();

 private:
  std::ofstream out_;
  bool cr_pending_ = false;
  bool line_open_ = false;
};

/// A session that ends for good (`stopped`) once the server closes the
/// control connection or a time limit runs out; the reason is in the
/// transcript by then.
class FtpSession {
 public:
  FtpSession(FtpTranscript* transcript, const FtpLimits& limits)
      : transcript_(transcript), limits_(limits) {}

  /// Resolves and connects, then reads the greeting. False when the session
  /// cannot go on.
  bool open(const std::string& host, uint16_t port);

  /// USER, then PASS when asked for; true when logged in.
  bool log_in(const std::string& user, const std::string& password);

  /// LIST with the path (nothing after LIST when it is empty) over a
  /// passive data connection; the listing goes to the transcript.
  void list(const std::string& path);

  /// QUIT and its reply.
  void quit();

  bool stopped() const { return stopped_; }

 private:
  bool send_command(const std::string& command);
  bool read_reply(ReplyCollector* reply);
  bool command(const std::string& command, ReplyCollector* reply);
  bool next_line(std::string* line);
  bool open_data_connection(ftp_net::Socket* data);
  bool passive_data_port(uint16_t* port);
  void receive_listing(const ftp_net::Socket& data);
  bool take_control_bytes();
  void stop(const std::string& reason);

  FtpTranscript* transcript_;
  FtpLimits limits_;
  ftp_net::Socket control_;
  std::string pending_;  // control bytes received and not yet taken as lines
  bool control_closed_ = false;
  bool stopped_ = false;
};

constexpr const char* kRefusedCommand = "Befehl abgelehnt: Zeilenende oder NUL im Befehl.";

/// True when a command holds CR, LF or NUL, which could smuggle a second
/// command onto the control connection.
bool holds_line_break_or_nul(const std::string& command);

}  // namespace platform
