// client -- a command-line FTP client run in-process: a script of login
// lines and commands in, a transcript of the dialogue out.
//
// The script's first two lines answer the login (user, then the password
// when the server asks for one; the password never reaches the transcript).
// Each further line is a command: `dir PATH` (PATH may stand in double
// quotes) lists PATH over a passive data connection, and when the listing
// names no file of PATH's last name, asks SIZE for it in binary type (echoed
// as `size PATH`); once either named the file, asks RETR for it (echoed as
// `retr PATH`) and ends the transfer at its first reply; `quit` ends the
// session.
// PATH is an ftp link's path: its %-escapes are decoded for the server, and
// a command whose decoded path holds CR, LF or NUL is refused unsent.
// The transcript holds, one CR LF line each, the server's reply lines as
// received, each command echoed as it stands and the listing lines as
// received. A name that does not resolve within the connect limit gives a
// line beginning "Unbekannter Host ", a failed connection one beginning
// "Keine Verbindung " (the readers' markers are in transcript_markers.h);
// either ends the run, as does any limit of FtpLimits, with a line saying so.
#pragma once

#include <cstdint>
#include <string>

#include "ftp/session_limits.h"
#include "platform/folder.h"

namespace ftp {

/// Runs the script `script_name` of `folder` against `host` (a name, or an
/// IPv4 or IPv6 address; every address it resolves to is tried in turn) on
/// `port`, writing the transcript as the file `transcript_name` of `folder`,
/// which takes its name when the session is over. A transcript that could
/// not be written whole is not left at all.
void run_ftp_client(platform::Folder& folder, const std::string& script_name,
                    const std::string& host, uint16_t port, const std::string& transcript_name,
                    const FtpLimits& limits);

}  // namespace ftp
