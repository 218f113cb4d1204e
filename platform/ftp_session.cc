// ftp_session -- one FTP control connection and its transcript: replies,
// login, passive listings and the goodbye.
#include "platform/ftp_session.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr size_t kReceiveChunk = 16 * 1024;

constexpr const char* kClosedByServer = "Verbindung vom Server beendet.";
constexpr const char* kBroken = "Verbindung unterbrochen.";
constexpr const char* kServerTextMark = "| ";

std::string duration_text(int ms) {
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " Sekunden"
                        : std::to_string(ms) + " Millisekunden";
}

std::string idle_message(int idle_timeout_ms) {
  return "Keine Antwort seit " + duration_text(idle_timeout_ms) + ", Abbruch.";
}

std::string session_message(int session_timeout_ms) {
  return "Sitzung dauert schon " + duration_text(session_timeout_ms) + ", Abbruch.";
}

std::string line_limit_message(int64_t limit_bytes) {
  return "Antwortzeile mit mehr als " + std::to_string(limit_bytes) + " Bytes, Abbruch.";
}

std::string transcript_limit_message(int64_t limit_bytes) {
  return "Mitschrift hat " + std::to_string(limit_bytes) + " Bytes erreicht, Abbruch.";
}

}  // namespace

bool holds_line_break_or_nul(const std::string& command) {
  return command.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

FtpTranscript::FtpTranscript(const std::string& path, int64_t limit_bytes)
    : out_(path, std::ios::binary | std::ios::trunc), limit_bytes_(limit_bytes) {}

void FtpTranscript::write(const std::string& bytes) {
  if (full_ || bytes.empty()) return;
  size_t room = static_cast<size_t>(limit_bytes_ - written_);
  size_t take = std::min(room, bytes.size());
  out_.write(bytes.data(), static_cast<std::streamsize>(take));
  written_ += static_cast<int64_t>(take);
  if (take > 0) at_line_start_ = bytes[take - 1] == '\n';
  if (take == bytes.size()) return;
  out_ << (at_line_start_ ? "" : "\r\n") << transcript_limit_message(limit_bytes_) << "\r\n";
  full_ = true;
}

void FtpTranscript::line(const std::string& text) {
  write(text + "\r\n");
}

void FtpTranscript::listing_bytes(const std::string& bytes) {
  std::string lines;
  lines.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    if (c == '\n') {
      lines += "\r\n";
      cr_pending_ = line_open_ = false;
      continue;
    }
    if (cr_pending_) lines += '\r';
    cr_pending_ = c == '\r';
    if (!cr_pending_) lines += c;
    line_open_ = true;
  }
  write(lines);
}

void FtpTranscript::finish_listing() {
  if (line_open_) write("\r\n");
  cr_pending_ = line_open_ = false;
}

FtpSession::FtpSession(FtpTranscript* transcript, const FtpLimits& limits)
    : transcript_(transcript),
      limits_(limits),
      deadline_(std::chrono::steady_clock::now() +
                std::chrono::milliseconds(limits.session_timeout_ms)) {}

void FtpSession::stop(const std::string& reason) {
  // A listing cut short keeps its last bytes on a line of their own.
  transcript_->finish_listing();
  transcript_->line(reason);
  stopped_ = true;
}

// The wait allowed for one blocking call: `limit_ms`, or less when the
// session's own time runs out first. Rounded up, so a wait that ends at the
// session's limit finds it reached.
int FtpSession::wait_ms(int limit_ms) const {
  auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, limit_ms));
}

// Checked before each wait, so a server that never stops sending is given up too.
bool FtpSession::out_of_time() {
  if (std::chrono::steady_clock::now() < deadline_) return false;
  stop(session_message(limits_.session_timeout_ms));
  return true;
}

void FtpSession::time_out(int limit_ms) {
  if (!out_of_time()) stop(idle_message(limit_ms));
}

bool FtpSession::transcript_has_room() {
  if (transcript_->full()) stopped_ = true;
  return !stopped_;
}

bool FtpSession::open(const std::string& host, uint16_t port) {
  std::vector<ftp_net::Address> addresses;
  if (!ftp_net::resolve(host, port, &addresses)) {
    stop("Unbekannter Host " + host + ".");
    return false;
  }
  if (!connect_control(addresses)) {
    stop("Keine Verbindung mit " + host + ": " + connect_error_);
    return false;
  }
  ReplyCollector greeting;
  // 120 says the real greeting follows later.
  do {
    if (!read_reply(&greeting)) return false;
  } while (greeting.code() == 120);
  return greeting.code() == 220;
}

// Each address in the resolver's order, all within the one connect limit.
bool FtpSession::connect_control(const std::vector<ftp_net::Address>& addresses) {
  auto until = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(wait_ms(limits_.connect_timeout_ms));
  for (const ftp_net::Address& address : addresses) {
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    if (ftp_net::connect_to(address, static_cast<int>(left.count()), &control_, &connect_error_)) {
      return true;
    }
  }
  if (connect_error_.empty()) connect_error_ = "Zeitlimit abgelaufen";
  return false;
}

bool FtpSession::take_control_bytes() {
  if (out_of_time()) return false;
  switch (
      ftp_net::receive_some(control_, wait_ms(limits_.idle_timeout_ms), kReceiveChunk, &pending_)) {
    case ftp_net::Receive::data:
      return true;
    case ftp_net::Receive::closed:
      control_closed_ = true;
      return true;
    case ftp_net::Receive::timed_out:
      time_out(limits_.idle_timeout_ms);
      return false;
    case ftp_net::Receive::failed:
      break;
  }
  stop(kBroken);
  return false;
}

bool FtpSession::next_line(std::string* line) {
  size_t longest = static_cast<size_t>(limits_.reply_line_limit_bytes);
  while (true) {
    ReplyLine taken = take_reply_line(&pending_, control_closed_, longest, line);
    if (taken == ReplyLine::taken) return true;
    if (taken == ReplyLine::too_long) {
      stop(line_limit_message(limits_.reply_line_limit_bytes));
      return false;
    }
    if (control_closed_) {
      stop(kClosedByServer);
      return false;
    }
    if (!take_control_bytes()) return false;
  }
}

bool FtpSession::read_reply(ReplyCollector* reply) {
  *reply = ReplyCollector();
  std::string line;
  while (next_line(&line)) {
    // Text outside the reply form (before the greeting, inside a multi-line
    // reply) is marked, so it can never pass for the client's own echo or
    // messages, or for a reply, in the transcript.
    transcript_->line(is_reply_line(line) ? line : kServerTextMark + line);
    if (!transcript_has_room()) return false;
    if (reply->add_line(line)) return true;
  }
  return false;
}

bool FtpSession::send_command(const std::string& command) {
  if (holds_line_break_or_nul(command)) {
    transcript_->line(kRefusedCommand);
    return false;
  }
  if (control_closed_) {
    stop(kClosedByServer);
    return false;
  }
  if (!ftp_net::send_all(control_, command + "\r\n", wait_ms(limits_.idle_timeout_ms))) {
    stop(kBroken);
    return false;
  }
  return true;
}

bool FtpSession::command(const std::string& command, ReplyCollector* reply) {
  return send_command(command) && read_reply(reply);
}

bool FtpSession::log_in(const std::string& user, const std::string& password) {
  ReplyCollector reply;
  if (!command("USER " + user, &reply)) return false;
  if (reply.code() == 331 && !command("PASS " + password, &reply)) return false;
  return reply.code() == 230 || reply.code() == 202;
}

// PASV names IPv4 addresses only, so over IPv6 there is no falling back.
bool FtpSession::passive_data_port(bool ipv6, uint16_t* port) {
  ReplyCollector reply;
  if (!command("EPSV", &reply)) return false;
  if (reply.code() == 229 && extended_passive_port(reply.last_line(), port)) return true;
  if (!ipv6 && !command("PASV", &reply)) return false;
  if (!ipv6 && reply.code() == 227 && passive_port(reply.last_line(), port)) return true;
  transcript_->line("Keine Datenverbindung: kein passiver Modus.");
  return false;
}

bool FtpSession::open_data_connection(ftp_net::Socket* data) {
  // Only ever the control connection's peer: a passive reply naming another
  // address would otherwise send us to a host of the server's choosing.
  ftp_net::Address peer;
  if (!ftp_net::peer_address(control_, &peer)) {
    transcript_->line("Keine Datenverbindung: Gegenstelle unbekannt");
    return false;
  }
  uint16_t port;
  if (!passive_data_port(peer.is_ipv6(), &port)) return false;
  peer.set_port(port);
  std::string error;
  if (!ftp_net::connect_to(peer, wait_ms(limits_.connect_timeout_ms), data, &error)) {
    transcript_->line("Keine Datenverbindung: " + error);
    return false;
  }
  return true;
}

void FtpSession::receive_listing(const ftp_net::Socket& data) {
  int idle = limits_.idle_timeout_ms;
  std::string chunk;
  while (!out_of_time()) {
    // The final reply may come before the listing ends; it is kept until
    // then, as long as it stays within the line limit.
    if (!control_closed_ && pending_.size() <= size_t(limits_.reply_line_limit_bytes)) {
      int ready = ftp_net::wait_readable(data, control_, wait_ms(idle));
      if (ready == 2) {
        if (!take_control_bytes()) return;
        continue;
      }
      if (ready < 0) return stop(kBroken);
      if (ready == 0) return time_out(idle);
    }
    chunk.clear();
    ftp_net::Receive got = ftp_net::receive_some(data, wait_ms(idle), kReceiveChunk, &chunk);
    if (got == ftp_net::Receive::data) {
      transcript_->listing_bytes(chunk);
      if (!transcript_has_room()) return;
      continue;
    }
    transcript_->finish_listing();
    if (got == ftp_net::Receive::timed_out) time_out(idle);
    if (got == ftp_net::Receive::failed) transcript_->line("Datenverbindung unterbrochen.");
    return;
  }
}

void FtpSession::list(const std::string& path) {
  ftp_net::Socket data;
  if (!open_data_connection(&data)) return;
  ReplyCollector reply;
  if (!command(path.empty() ? "LIST" : "LIST " + path, &reply)) return;
  if (reply.code() < 100 || reply.code() >= 200) return;
  receive_listing(data);
  // Closed before the final reply is read: a server that lingers holds that
  // reply until the client has closed the data connection.
  data = ftp_net::Socket();
  if (!stopped_) read_reply(&reply);
}

void FtpSession::quit() {
  ReplyCollector reply;
  if (!stopped_) command("QUIT", &reply);
}

}  // namespace platform
