// measurement -- what a probe found out about one link, as plain data.
//
// A probe measures and returns this record; it never prints, logs or
// rewrites. The report (report.h) makes every console and log text of it and
// the rewritten page line, so a link can be measured ahead of its turn, in
// another thread, and reported in page order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "annotator/ftp_problem.h"
#include "platform/folder.h"

namespace annotator {

enum class ProbeKind { http, ftp };

enum class Outcome {
  sized,
  no_answer,        // nothing came back (or nothing could be asked)
  not_found,        // 404 Not Found, no length
  not_found_sized,  // 404 Not Found with a length
  failure_status,   // another failure status, or a redirection left unresolved
  no_usable_size,   // an answer whose length says nothing of the file; `size_problem` says why
  ftp_problem,      // no size from the FTP dialogue; `ftp_problem` says why
  unmeasured,       // this machine could not run the probe; `fault` says why
};

/// Why this machine, not the link or its server, left a link unmeasured.
enum class MachineFault {
  none,
  no_child,           // pagefetch could not be started: no process, memory or descriptor left
  child_killed,       // pagefetch was ended from outside (the OOM killer, a kill -9)
  fetcher_unwritten,  // pagefetch could not write its result files (a full disk, a name taken)
  no_folder,          // no folder of its own could be made for the probe
  no_memory,          // the probe ran out of memory
};

/// Why an answer that came gave no size.
enum class SizeProblem {
  none,
  no_body,          // 204, 205 and 304 answers carry none, whatever they state
  chunks_broken,    // a chunked body cut off or broken
  unknown_total,    // a 206 whose Content-Range gives no total ("*")
  totals_disagree,  // Content-Range lines that name different totals
  empty_download,   // the download run got no bytes after a HEAD 200 without a length
  endless_refresh,  // pages that refresh on and on, past the limit of redirections
};

/// Why pagefetch got no answer, as it told.
enum class NetworkFailure {
  none,
  unknown_host,
  no_connection,  // refused, unreachable, no network
  secure,         // the TLS handshake or the certificate check failed
  time_limit,     // the server did not answer within a time limit
  other,
};

/// Where a size came from: the header run, or the download run after a
/// header that said 200 OK, or any other header.
enum class SizeSource { header, download_after_ok, download_after_other };

struct Measurement {
  ProbeKind kind = ProbeKind::http;
  Outcome outcome = Outcome::no_answer;
  double size = -1;
  SizeSource source = SizeSource::header;
  /// The status code of the answer last measured; 0 when unknown.
  int status = 0;
  /// pagefetch could not be found; the report says so once per run.
  bool fetcher_missing = false;
  /// The target was too long to be handed to pagefetch.
  bool target_too_long = false;
  /// The Location values (as the first response's lines give them, after
  /// "location:") of a redirected fetch whose size was measured.
  std::vector<std::string> redirections;
  /// Why an http answer gave no size, for Outcome::no_usable_size.
  SizeProblem size_problem = SizeProblem::none;
  /// Why no http answer came, for Outcome::no_answer, and pagefetch's
  /// reason in words ("certificate has expired", "Connection refused").
  NetworkFailure network_failure = NetworkFailure::none;
  std::string failure_reason;
  FtpProblem ftp_problem = FtpProblem::ftp_problem;
  MachineFault fault = MachineFault::none;
  /// The last listing line read, for the FTP-problem class.
  std::string listing_line;
  /// What the fetcher printed on the console, when it was measured ahead; shown after
  /// the link target, where it would have appeared.
  std::string fetcher_console;
  /// The FTP dialogue of the FTP-problem class, which may be large: its
  /// file stays in `files` until it is reported.
  std::string transcript_file;
  std::shared_ptr<platform::Folder> files;
  /// A sized http link leaves pagefetch.original, empty when the fetch was
  /// not redirected; the empty one is made once its line is reported, only
  /// where the files stay (settle_first_response in http_probe.h).
  bool leaves_first_response = false;
};

}  // namespace annotator
