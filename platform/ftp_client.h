// ftp_client -- a command-line FTP client run in-process: a script of login
// lines and commands in, a transcript of the dialogue out.
//
// The script's first two lines answer the login (user, then the password
// when the server asks for one; the password never reaches the transcript).
// Each further line is a command: `dir PATH` (PATH may stand in double
// quotes) lists PATH over a passive data connection, `quit` ends the session.
// The transcript holds, one CR LF line each, the server's reply lines as
// received, each command echoed as it stands and the listing lines as
// received. A name that does not resolve gives a line beginning
// "Unbekannter Host ", a failed connection one beginning "Keine Verbindung ";
// either ends the run, as does a time limit running out.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct FtpLimits {
  int connect_timeout_ms;
  int idle_timeout_ms;  // with no byte on either connection
};

/// The limits chosen at build time, each replaced by the environment
/// variable SIZETAGS_FTP_CONNECT_TIMEOUT_MS or SIZETAGS_FTP_IDLE_TIMEOUT_MS
/// when that holds a positive number.
FtpLimits ftp_limits();

/// Runs `script_path` against `host` (IPv4) on `port`, writing the transcript
/// to `transcript_path`, which is created or emptied first.
void run_ftp_client(const std::string& script_path, const std::string& host, uint16_t port,
                    const std::string& transcript_path, const FtpLimits& limits);

}  // namespace platform
