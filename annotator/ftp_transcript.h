// ftp_transcript -- reading the size, or the reason there is none, from the
// FTP client's transcript.
#pragma once

#include <cstdint>
#include <string>

#include "annotator/ftp_split.h"

namespace annotator {

/// What the transcript's lines before the listing said last, by the values
/// the earlier reply states had: the reply codes, and -1 and -2 for the
/// client's own messages.
enum class ReplyState : int32_t {
  none = 0,
  logged_in = 230,
  not_logged_in = 530,
  host_not_found = -1,
  no_connection = -2,
};

struct TranscriptReading {
  double size = -1;          // -1 until a listing line was read
  std::string listing_line;  // the last listing line read, or the 213 reply read, trimmed
  ReplyState reply_state = ReplyState::none;
  std::string link_target;  // of the first symbolic link listed, when no size was read
  // The greeting was a 421: the server takes no session now, but may later
  // (one that allows a few sessions from one address, all in use).
  bool greeting_later = false;
  // The server listed or sized the file, then refused it to RETR (4xx or
  // 5xx): a file no visitor may download.
  bool refused_to_hand_out = false;
};

/// Fed the transcript line by line. Before the echo of the listing command
/// it notes the replies and client messages that tell why there is no size;
/// after it, it reads the size from lines that name the path or the file
/// (as the server knows them). A folder gives no size; a symbolic link gives
/// its target instead. After the echo of the client's SIZE question, a
/// "213 DIGITS" reply gives the size when the listing gave none. After the
/// echo of the client's RETR, the first reply tells whether the server hands
/// the file out.
class TranscriptReader {
 public:
  explicit TranscriptReader(const FtpLink& link) : link_(link) {}

  /// Takes the next line as read from the transcript; false once nothing
  /// more needs to be read (the reply to the client's RETR).
  bool take_line(const std::string& line);

  const TranscriptReading& reading() const { return reading_; }

 private:
  void take_reply_line(const std::string& line);
  bool take_listing_line(const std::string& line);
  bool take_size_reply(const std::string& line);
  bool take_retrieval_line(const std::string& line);

  FtpLink link_;
  bool listing_mode_ = false;
  bool size_mode_ = false;       // after the echo of the client's SIZE question
  bool greeted_ = false;         // the first reply, the greeting, was read
  bool sized_ = false;           // a size above 0 was read: only RETR's reply is left
  bool retrieval_mode_ = false;  // after the echo of the client's RETR
  TranscriptReading reading_;
};

/// True for a line that starts like a server reply: three digits, then a
/// blank or a hyphen.
bool is_server_reply(const std::string& line);

}  // namespace annotator
