// ftp_problem -- the classes of ftp links that gave no size, with their
// console texts and log tags.
#include "annotator/ftp_problem.h"

#include "annotator/ftp_transcript.h"

namespace annotator {

FtpProblem problem_for_reply_state(int32_t reply_state) {
  switch (reply_state) {
    case kReplyNone:
      return FtpProblem::ftp_problem;
    case kReplyNoConnection:
      return FtpProblem::no_connection;
    case kReplyHostNotFound:
      return FtpProblem::host_not_found;
    case kReplyLoggedIn:
      return FtpProblem::no_access;
    case kReplyNotLoggedIn:
      return FtpProblem::busy;
    default:
      return FtpProblem::other_error;
  }
}

// Kept letter for letter, the "Unkown" spellings included: these are the
// texts earlier runs printed and logged.
std::string problem_console_text(FtpProblem problem) {
  switch (problem) {
    case FtpProblem::ftp_problem:
      return "FTP problem ";
    case FtpProblem::no_connection:
      return "FTP without connection ";
    case FtpProblem::host_not_found:
      return "Unkown host ";
    case FtpProblem::no_access:
      return "No access ";
    case FtpProblem::busy:
      return "FTP too busy ";
    case FtpProblem::other_error:
      break;
  }
  return "Unkown error ";
}

std::string problem_log_tag(FtpProblem problem) {
  switch (problem) {
    case FtpProblem::ftp_problem:
      return "  FTP problem ";
    case FtpProblem::no_connection:
      return "  No Connect ";
    case FtpProblem::host_not_found:
      return " Unknown host ";
    case FtpProblem::no_access:
      return "    no access ";
    case FtpProblem::busy:
      return "     FTP busy ";
    case FtpProblem::other_error:
      break;
  }
  return "Unknown error ";
}

}  // namespace annotator
