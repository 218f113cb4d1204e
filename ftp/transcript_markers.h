// transcript_markers -- the texts of the FTP client's transcript that its
// reader depends on: where a listing starts, why there was no session, and
// which lines are the server's own text.
#pragma once

namespace ftp {

/// The listing command of a script, as it is echoed: its listing follows.
constexpr const char* kListingEcho = "dir ";

/// The client's own size question, echoed like a script command: it asks
/// SIZE when a listing named no file it asked for; the "213" reply to it
/// follows.
constexpr const char* kSizeEcho = "size ";

/// The client's own request for the file, echoed like a script command: it
/// asks RETR once the listing or SIZE named the file, and ends the transfer
/// at the first reply; that reply follows.
constexpr const char* kRetrieveEcho = "retr ";

/// Starts the line of a host name that does not resolve; ends the session.
constexpr const char* kHostNotFound = "Unbekannter Host ";

/// Starts the line of a control connection that could not be made.
constexpr const char* kNoConnection = "Keine Verbindung ";

/// Put before server text outside the reply form, so that it can never pass
/// for the client's own echo or messages, or for a reply.
constexpr const char* kServerTextMark = "| ";

}  // namespace ftp
