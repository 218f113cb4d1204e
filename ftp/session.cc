// session -- one FTP control connection: replies, login, passive listings
// and the goodbye, all written to the transcript.
#include "ftp/session.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "ftp/transcript_markers.h"
#include "platform/network.h"

namespace ftp {

namespace {

constexpr size_t kReceiveChunk = 16 * 1024;

constexpr const char* kClosedByServer = "Verbindung vom Server beendet.";
constexpr const char* kBroken = "Verbindung unterbrochen.";
constexpr const char* kTimeRanOut = "Zeitlimit abgelaufen";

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

}  // namespace

bool holds_line_break_or_nul(const std::string& command) {
  return command.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

std::string connect_failure_text(const platform::SocketFailure& failure) {
  if (failure.result == platform::SocketResult::timed_out) return kTimeRanOut;
  return platform::error_text(failure.native_error);
}

FtpSession::FtpSession(FtpTranscript* transcript, const FtpLimits& limits)
    : transcript_(transcript),
      limits_(limits),
      deadline_(platform::deadline_after(limits.session_timeout_ms)) {}

void FtpSession::stop(const std::string& reason) {
  // A listing cut short keeps its last bytes on a line of their own.
  transcript_->finish_listing();
  transcript_->line(reason);
  stopped_ = true;
}

// The end of one blocking call: `limit_ms` from now, or sooner when the
// session's own time runs out first.
platform::Deadline FtpSession::wait_deadline(int limit_ms) const {
  return std::min(platform::deadline_after(limit_ms), deadline_);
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

// The name is resolved under the connect limit too: a resolver that does
// not answer must not hold the session past its limits.
bool FtpSession::open(const std::string& host, uint16_t port) {
  platform::Deadline connect_deadline = wait_deadline(limits_.connect_timeout_ms);
  std::vector<platform::NetworkAddress> addresses =
      host.empty() ? std::vector<platform::NetworkAddress>()
                   : platform::resolve_host(host, connect_deadline);
  if (addresses.empty()) {
    stop(kHostNotFound + host + ".");
    return false;
  }
  platform::SocketFailure failure;
  if (!platform::connect_socket(addresses, port, connect_deadline, &control_, &failure)) {
    stop(kNoConnection + ("mit " + host + ": ") + connect_failure_text(failure));
    return false;
  }
  // A run that stops early shuts the socket down, so no wait outlasts it.
  control_note_ = std::make_unique<platform::SessionSocketNote>(control_.fd());
  if (!control_note_->noted()) {
    stopped_ = true;
    return false;
  }
  ReplyCollector greeting;
  do {
    if (!read_reply(&greeting)) return false;
  } while (greeting.code() == kGreetingLater);
  return greeting.code() == kServiceReady;
}

bool FtpSession::take_control_bytes() {
  if (out_of_time()) return false;
  int error = 0;
  switch (platform::receive_appending(control_, kReceiveChunk,
                                      wait_deadline(limits_.idle_timeout_ms), &pending_, &error)) {
    case platform::SocketResult::done:
      return true;
    case platform::SocketResult::closed:
      control_closed_ = true;
      return true;
    case platform::SocketResult::timed_out:
      time_out(limits_.idle_timeout_ms);
      return false;
    case platform::SocketResult::failed:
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
  int error = 0;
  if (platform::send_all(control_, command + "\r\n", wait_deadline(limits_.idle_timeout_ms),
                         &error) != platform::SocketResult::done) {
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
  if (reply.code() == kPasswordNeeded && !command("PASS " + password, &reply)) return false;
  return reply.code() == kLoggedIn || reply.code() == kNoLoginNeeded;
}

// PASV names IPv4 addresses only, so over IPv6 there is no falling back.
bool FtpSession::passive_data_port(bool ipv6, uint16_t* port) {
  ReplyCollector reply;
  if (!command("EPSV", &reply)) return false;
  if (reply.code() == kExtendedPassiveMode && extended_passive_port(reply.last_line(), port))
    return true;
  if (!ipv6 && !command("PASV", &reply)) return false;
  if (!ipv6 && reply.code() == kPassiveMode && passive_port(reply.last_line(), port)) return true;
  transcript_->line("Keine Datenverbindung: kein passiver Modus.");
  return false;
}

bool FtpSession::open_data_connection(platform::Descriptor* data) {
  // Only ever the control connection's peer: a passive reply naming another
  // address would otherwise send us to a host of the server's choosing.
  platform::NetworkAddress peer;
  if (!platform::peer_address(control_, &peer)) {
    transcript_->line("Keine Datenverbindung: Gegenstelle unbekannt");
    return false;
  }
  uint16_t port;
  if (!passive_data_port(peer.ipv6, &port)) return false;
  platform::SocketFailure failure;
  if (!platform::connect_socket({peer}, port, wait_deadline(limits_.connect_timeout_ms), data,
                                &failure)) {
    transcript_->line("Keine Datenverbindung: " + connect_failure_text(failure));
    return false;
  }
  return true;
}

void FtpSession::receive_listing(const platform::Descriptor& data) {
  int idle = limits_.idle_timeout_ms;
  std::string chunk;
  while (!out_of_time()) {
    // The final reply may come before the listing ends; it is kept until
    // then, as long as it stays within the line limit.
    if (!control_closed_ && pending_.size() <= size_t(limits_.reply_line_limit_bytes)) {
      platform::Readable ready = platform::wait_readable(data, control_, wait_deadline(idle));
      if (ready == platform::Readable::second) {
        if (!take_control_bytes()) return;
        continue;
      }
      if (ready == platform::Readable::failed) return stop(kBroken);
      if (ready == platform::Readable::timed_out) return time_out(idle);
    }
    chunk.clear();
    int error = 0;
    platform::SocketResult got =
        platform::receive_appending(data, kReceiveChunk, wait_deadline(idle), &chunk, &error);
    if (got == platform::SocketResult::done) {
      note_listing_bytes(chunk);
      transcript_->listing_bytes(chunk);
      if (!transcript_has_room()) return;
      continue;
    }
    transcript_->finish_listing();
    if (got == platform::SocketResult::timed_out) time_out(idle);
    if (got == platform::SocketResult::failed) transcript_->line("Datenverbindung unterbrochen.");
    return;
  }
}

// Bounded work and memory for any listing: only the bytes a name could
// straddle are kept from one piece to the next.
void FtpSession::note_listing_bytes(const std::string& bytes) {
  if (listing_named_file_ || listed_name_.empty()) return;
  listing_tail_ += bytes;
  if (listing_tail_.find(listed_name_) != std::string::npos) {
    listing_named_file_ = true;
    listing_tail_.clear();
    return;
  }
  size_t keep = listed_name_.size() - 1;
  if (listing_tail_.size() > keep) listing_tail_.erase(0, listing_tail_.size() - keep);
}

void FtpSession::list(const std::string& path) {
  listed_name_ = path.substr(path.rfind('/') + 1);
  listing_tail_.clear();
  listing_named_file_ = false;
  platform::Descriptor data;
  if (!open_data_connection(&data)) return;
  platform::SessionSocketNote data_note(data.fd());
  if (!data_note.noted()) return;
  ReplyCollector reply;
  if (!command(path.empty() ? "LIST" : "LIST " + path, &reply)) return;
  if (!is_preliminary(reply.code())) return;
  receive_listing(data);
  // Closed before the final reply is read: a server that lingers holds that
  // reply until the client has closed the data connection.
  data_note.forget();
  data.close();
  if (!stopped_) read_reply(&reply);
}

bool FtpSession::ask_size(const std::string& path) {
  ReplyCollector reply;
  // The size of a file is its size in binary type; in ASCII type a server
  // may refuse SIZE or count line ends its own way.
  if (!command("TYPE I", &reply)) return false;
  return command("SIZE " + path, &reply) && reply.code() == kFileStatus;
}

// A server lists and sizes a file it will not hand out (no read permission);
// only RETR tells. The transfer is ended at its first reply.
void FtpSession::ask_for_file(const std::string& path, const std::string& echo) {
  platform::Descriptor data;
  if (!open_data_connection(&data)) return;
  platform::SessionSocketNote data_note(data.fd());
  if (!data_note.noted()) return;
  transcript_->line(echo);
  ReplyCollector reply;
  if (!command("RETR " + path, &reply) || !is_preliminary(reply.code())) return;
  if (!send_command("ABOR")) return;
  data_note.forget();
  data.close();
  // The transfer's end (226, or 426 when cut); the reply to ABOR follows
  // and is read with QUIT's.
  if (read_reply(&reply)) replies_due_ = 1;
}

// A reply still due (ABOR's) comes before QUIT's own.
void FtpSession::quit() {
  ReplyCollector reply;
  if (stopped_ || !command("QUIT", &reply)) return;
  for (; replies_due_ > 0 && reply.code() != kClosingControl; --replies_due_) {
    if (!read_reply(&reply)) return;
  }
}

}  // namespace ftp
