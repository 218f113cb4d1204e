// session_limits -- what a server can make one FTP session cost.
#include "ftp/session_limits.h"

#include "platform/environment_setting.h"

namespace ftp {

namespace {

// Each limit starts from its build-time constant, which goes with an upper bound through one
// unsigned 64-bit environment lookup and is then narrowed to its field's type.
constexpr int64_t kLongestTimeMs = 24LL * 3600 * 1000;
// 2^40 bytes does not fit in 32 bits, so the byte limits stay int64_t from here to the struct.
constexpr int64_t kLargestBytes = int64_t{1} << 40;

int64_t limit_from_environment(const char* name, int64_t built_in, int64_t largest) {
  return static_cast<int64_t>(platform::setting_from_environment(
      name, static_cast<uint64_t>(built_in), static_cast<uint64_t>(largest)));
}

int time_limit_from_environment(const char* name, int built_in) {
  // The bound keeps this narrowing lossless: 24 hours is 86,400,000 ms, well below the
  // 2,147,483,647 a 32-bit int holds. Raising kLongestTimeMs past that would break the cast.
  return static_cast<int>(limit_from_environment(name, built_in, kLongestTimeMs));
}

}  // namespace

FtpLimits ftp_limits() {
  FtpLimits limits;
  limits.connect_timeout_ms =
      time_limit_from_environment("SIZETAGS_FTP_CONNECT_TIMEOUT_MS", kFtpConnectTimeoutMs);
  limits.idle_timeout_ms =
      time_limit_from_environment("SIZETAGS_FTP_IDLE_TIMEOUT_MS", kFtpIdleTimeoutMs);
  limits.session_timeout_ms =
      time_limit_from_environment("SIZETAGS_FTP_SESSION_TIMEOUT_MS", kFtpSessionTimeoutMs);
  limits.transcript_limit_bytes = limit_from_environment("SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES",
                                                         kFtpTranscriptLimitBytes, kLargestBytes);
  limits.reply_line_limit_bytes = limit_from_environment("SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES",
                                                         kFtpReplyLineLimitBytes, kLargestBytes);
  return limits;
}

}  // namespace ftp
