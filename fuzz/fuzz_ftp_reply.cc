// fuzz_ftp_reply -- the FTP client's reply parser on arbitrary control bytes:
// replies of one or more lines, and the ports of passive replies.
//
// The input arrives in pieces and is taken apart into lines as the session
// does, within a line limit; the lines go to one reply collector after
// another, and every line is also read as a passive and an extended passive
// reply.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ftp/reply.h"

namespace {

// An extended passive port must stand in the line as its delimiters frame it:
// "(" and three delimiters, the port (leading zeros allowed), a delimiter, ")".
void check_extended_passive(const std::string& line) {
  uint16_t port = 0;
  if (!ftp::extended_passive_port(line, &port)) return;
  size_t open = line.find('(');
  if (port == 0 || open == std::string::npos || open + 4 > line.size()) abort();
  char d = line[open + 1];
  if (line.compare(open, 4, std::string{'(', d, d, d}) != 0) abort();
  size_t digits = line.find_first_not_of('0', open + 4);
  if (digits == std::string::npos) abort();
  std::string framed_end = std::to_string(port) + d + ")";
  if (line.compare(digits, framed_end.size(), framed_end) != 0) abort();
}

void check_passive(const std::string& line) {
  uint16_t port = 0;
  if (ftp::passive_port(line, &port) && port == 0) abort();
}

// One reply line, checked for what a session relies on.
void check_line(const std::string& line, ftp::ReplyCollector* reply) {
  bool complete = reply->add_line(line);
  if (reply->last_line() != line || reply->code() < 0 || reply->code() > 999) abort();
  // A complete reply has a code, and its last line starts with it and a blank.
  if (complete) {
    if (reply->code() == 0) abort();
    if (line.size() > 3 && line[3] != ' ') abort();
    if (std::stoi(line.substr(0, 3)) != reply->code()) abort();
    *reply = ftp::ReplyCollector();
  }
  check_extended_passive(line);
  check_passive(line);
}

}  // namespace

// The first byte sets the size of the pieces the bytes arrive in, the second
// the longest line allowed; the rest is what the server sends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t piece = 1 + data[0] % 64;
  size_t longest = data[1] < 200 ? data[1] : 4096;
  std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string pending, line;
  ftp::ReplyCollector reply;
  size_t received = 0, consumed = 0;
  while (true) {
    bool closed = received == input.size();
    ftp::ReplyLine taken = ftp::take_reply_line(&pending, closed, longest, &line);
    if (taken == ftp::ReplyLine::too_long) return 0;  // the session ends here
    if (taken == ftp::ReplyLine::taken) {
      if (line.size() > longest || line.find('\n') != std::string::npos) abort();
      // The line is the input's next bytes, its line end left out.
      if (input.compare(consumed, line.size(), line) != 0) abort();
      size_t line_start = consumed;
      consumed = received - pending.size();
      std::string end = input.substr(line_start + line.size(), consumed - line_start - line.size());
      if (end != "\n" && end != "\r\n" && !(closed && (end.empty() || end == "\r"))) abort();
      check_line(line, &reply);
      continue;
    }
    // What waits for its line end is never more than a line and its CR.
    if (pending.size() > longest + 1) abort();
    if (closed) break;
    size_t take = std::min(piece, input.size() - received);
    pending.append(input, received, take);
    received += take;
  }
  if (!pending.empty() || consumed != input.size()) abort();
  return 0;
}
