// session_limits -- what a server can make one FTP session cost.
#pragma once

#include <cstdint>

#include "ftp/limits.h"

namespace ftp {

/// What a server can make one run cost; each limit ends the run when it is hit.
struct FtpLimits {
  int connect_timeout_ms = kFtpConnectTimeoutMs;
  int idle_timeout_ms = kFtpIdleTimeoutMs;        // with no byte on either connection
  int session_timeout_ms = kFtpSessionTimeoutMs;  // the whole run, however busy the server
  int64_t transcript_limit_bytes = kFtpTranscriptLimitBytes;  // before the closing line
  int64_t reply_line_limit_bytes = kFtpReplyLineLimitBytes;   // one reply line, without its end
};

/// The limits chosen at build time, each replaced by its environment variable
/// when that holds a positive number: SIZETAGS_FTP_CONNECT_TIMEOUT_MS,
/// SIZETAGS_FTP_IDLE_TIMEOUT_MS, SIZETAGS_FTP_SESSION_TIMEOUT_MS,
/// SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES and SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES.
FtpLimits ftp_limits();

}  // namespace ftp
