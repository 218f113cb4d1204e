// ftp_session -- one FTP control connection and its transcript: replies,
// login, passive listings and the goodbye.
#include "platform/ftp_session.h"

#include <algorithm>

namespace platform {

namespace {

// Bounds what a server can make us hold: a reply line longer than this is
// cut into lines of this size.
constexpr size_t kMaxLine = 64 * 1024;
constexpr size_t kReceiveChunk = 16 * 1024;

constexpr const char* kClosedByServer = "Verbindung vom Server beendet.";
constexpr const char* kBroken = "Verbindung unterbrochen.";

std::string idle_message(int idle_timeout_ms) {
  std::string wait = idle_timeout_ms % 1000 == 0
                         ? std::to_string(idle_timeout_ms / 1000) + " Sekunden"
                         : std::to_string(idle_timeout_ms) + " Millisekunden";
  return "Keine Antwort seit " + wait + ", Abbruch.";
}

void drop_final_cr(std::string* line) {
  if (!line->empty() && line->back() == '\r') line->pop_back();
}

}  // namespace

bool holds_line_break_or_nul(const std::string& command) {
  return command.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

FtpTranscript::FtpTranscript(const std::string& path)
    : out_(path, std::ios::binary | std::ios::trunc) {}

void FtpTranscript::line(const std::string& text) {
  out_ << text << "\r\n";
}

void FtpTranscript::listing_bytes(const std::string& bytes) {
  for (char c : bytes) {
    if (c == '\n') {
      out_ << "\r\n";
      cr_pending_ = line_open_ = false;
      continue;
    }
    if (cr_pending_) out_ << '\r';
    cr_pending_ = c == '\r';
    if (!cr_pending_) out_ << c;
    line_open_ = true;
  }
}

void FtpTranscript::finish_listing() {
  if (line_open_) out_ << "\r\n";
  cr_pending_ = line_open_ = false;
}

void FtpSession::stop(const std::string& reason) {
  transcript_->line(reason);
  stopped_ = true;
}

bool FtpSession::open(const std::string& host, uint16_t port) {
  uint32_t address;
  if (!ftp_net::resolve_ipv4(host, &address)) {
    stop("Unbekannter Host " + host + ".");
    return false;
  }
  std::string error;
  if (!ftp_net::connect_ipv4(address, port, limits_.connect_timeout_ms, &control_, &error)) {
    stop("Keine Verbindung mit " + host + ": " + error);
    return false;
  }
  ReplyCollector greeting;
  // 120 says the real greeting follows later.
  do {
    if (!read_reply(&greeting)) return false;
  } while (greeting.code() == 120);
  return greeting.code() == 220;
}

bool FtpSession::take_control_bytes() {
  switch (ftp_net::receive_some(control_, limits_.idle_timeout_ms, kReceiveChunk, &pending_)) {
    case ftp_net::Receive::data:
      return true;
    case ftp_net::Receive::closed:
      control_closed_ = true;
      return true;
    case ftp_net::Receive::timed_out:
      stop(idle_message(limits_.idle_timeout_ms));
      return false;
    case ftp_net::Receive::failed:
      break;
  }
  stop(kBroken);
  return false;
}

bool FtpSession::next_line(std::string* line) {
  while (true) {
    size_t end = pending_.find('\n');
    if (end != std::string::npos || pending_.size() >= kMaxLine ||
        (control_closed_ && !pending_.empty())) {
      size_t take = end != std::string::npos ? end : std::min(pending_.size(), kMaxLine);
      *line = pending_.substr(0, take);
      pending_.erase(0, end != std::string::npos ? end + 1 : take);
      drop_final_cr(line);
      return true;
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
    transcript_->line(line);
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
  if (!ftp_net::send_all(control_, command + "\r\n", limits_.idle_timeout_ms)) {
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

bool FtpSession::passive_data_port(uint16_t* port) {
  ReplyCollector reply;
  if (!command("EPSV", &reply)) return false;
  if (reply.code() == 229 && extended_passive_port(reply.last_line(), port)) return true;
  if (!command("PASV", &reply)) return false;
  if (reply.code() == 227 && passive_port(reply.last_line(), port)) return true;
  transcript_->line("Keine Datenverbindung: kein passiver Modus.");
  return false;
}

bool FtpSession::open_data_connection(ftp_net::Socket* data) {
  uint16_t port;
  if (!passive_data_port(&port)) return false;
  // Only ever the control connection's peer: a passive reply naming another
  // address would otherwise send us to a host of the server's choosing.
  uint32_t address;
  std::string error = "Gegenstelle unbekannt";
  if (!ftp_net::peer_ipv4(control_, &address) ||
      !ftp_net::connect_ipv4(address, port, limits_.connect_timeout_ms, data, &error)) {
    transcript_->line("Keine Datenverbindung: " + error);
    return false;
  }
  return true;
}

void FtpSession::receive_listing(const ftp_net::Socket& data) {
  std::string chunk;
  while (true) {
    // The final reply may come before the listing ends; it is kept until then.
    if (!control_closed_ && pending_.size() < kMaxLine) {
      int ready = ftp_net::wait_readable(data, control_, limits_.idle_timeout_ms);
      if (ready == 2) {
        if (!take_control_bytes()) return;
        continue;
      }
      if (ready <= 0) {
        transcript_->finish_listing();
        stop(ready == 0 ? idle_message(limits_.idle_timeout_ms) : kBroken);
        return;
      }
    }
    chunk.clear();
    ftp_net::Receive got =
        ftp_net::receive_some(data, limits_.idle_timeout_ms, kReceiveChunk, &chunk);
    if (got == ftp_net::Receive::data) {
      transcript_->listing_bytes(chunk);
      continue;
    }
    transcript_->finish_listing();
    if (got == ftp_net::Receive::timed_out) stop(idle_message(limits_.idle_timeout_ms));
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
  if (!stopped_) read_reply(&reply);
}

void FtpSession::quit() {
  ReplyCollector reply;
  if (!stopped_) command("QUIT", &reply);
}

}  // namespace platform
