// ftp_problem -- the classes of ftp links that gave no size, with their
// console texts and log tags.
#pragma once

#include <string>

#include "annotator/ftp_transcript.h"

namespace annotator {

enum class FtpProblem { ftp_problem, no_connection, host_not_found, no_access, busy, other_error };

/// The class for the reply state left by a transcript reading without a size.
FtpProblem problem_for_reply_state(ReplyState reply_state);

/// Printed after the link target, before the line end (the FTP-problem class
/// adds the last listing line read).
std::string problem_console_text(FtpProblem problem);

/// Put between the log stamp and the link target: 14 characters, except the
/// no-connection tag, which has always had 13.
std::string problem_log_tag(FtpProblem problem);

}  // namespace annotator
