// ftp_session -- one FTP control connection and its transcript: replies,
// login, passive listings and the goodbye.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ftp_client.h"
#include "platform/ftp_reply.h"
#include "platform/ftp_socket.h"

namespace platform {

/// The transcript file: every line written with CR LF. Once `limit_bytes`
/// are written it is full: cut there, closed by a line saying so, and it
/// takes nothing more.
class FtpTranscript {
 public:
  FtpTranscript(const std::string& path, int64_t limit_bytes);
  void line(const std::string& text);

  /// Listing bytes as received, every LF (with a CR before it) made a CR LF
  /// and a last line without one given one by finish_listing.
  void listing_bytes(const std::string& bytes);
  void finish_listing();

  bool full() const { return full_; }

 private:
  void write(const std::string& bytes);

  std::ofstream out_;
  int64_t limit_bytes_;
  int64_t written_ = 0;
  bool full_ = false;
  bool at_line_start_ = true;
  bool cr_pending_ = false;
  bool line_open_ = false;
};

/// A session that ends for good (`stopped`) once the server closes the
/// control connection or a limit is hit; the reason is in the transcript by
/// then. Its time runs from its making.
class FtpSession {
 public:
  FtpSession(FtpTranscript* transcript, const FtpLimits& limits);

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
  bool connect_control(const std::vector<ftp_net::Address>& addresses);
  bool open_data_connection(ftp_net::Socket* data);
  bool passive_data_port(bool ipv6, uint16_t* port);
  void receive_listing(const ftp_net::Socket& data);
  bool take_control_bytes();
  int wait_ms(int limit_ms) const;
  bool out_of_time();
  void time_out(int limit_ms);
  bool transcript_has_room();
  void stop(const std::string& reason);

  FtpTranscript* transcript_;
  FtpLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  ftp_net::Socket control_;
  std::string connect_error_;  // why the last connection attempt failed
  std::string pending_;        // control bytes received and not yet taken as lines
  bool control_closed_ = false;
  bool stopped_ = false;
};

constexpr const char* kRefusedCommand = "Befehl abgelehnt: Zeilenende oder NUL im Befehl.";

/// True when a command holds CR, LF or NUL, which could smuggle a second
/// command onto the control connection.
bool holds_line_break_or_nul(const std::string& command);

}  // namespace platform
