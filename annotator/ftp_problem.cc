// ftp_problem -- the classes of ftp links that gave no size, with their
// console texts and log tags.
#include "annotator/ftp_problem.h"

namespace annotator {

FtpProblem problem_for_reply_state(ReplyState reply_state) {
  switch (reply_state) {
    case ReplyState::none:
      return FtpProblem::ftp_problem;
    case ReplyState::no_connection:
      return FtpProblem::no_connection;
    case ReplyState::host_not_found:
      return FtpProblem::host_not_found;
    case ReplyState::logged_in:
      return FtpProblem::no_access;
    case ReplyState::not_logged_in:
      return FtpProblem::busy;
  }
  // A value outside the enum, kept as the class it always had.
  return FtpProblem::other_error;
}

namespace {

struct ProblemTexts {
  FtpProblem problem;
  const char* console_text;
  const char* log_tag;
};

// Kept letter for letter, the "Unkown" spellings included: these are the
// texts earlier runs printed and logged.
constexpr ProblemTexts kTexts[] = {
    {FtpProblem::ftp_problem, "FTP problem ", "  FTP problem "},
    {FtpProblem::no_connection, "FTP without connection ", "  No Connect "},
    {FtpProblem::host_not_found, "Unkown host ", " Unknown host "},
    {FtpProblem::no_access, "No access ", "    no access "},
    {FtpProblem::busy, "FTP too busy ", "     FTP busy "},
    {FtpProblem::other_error, "Unkown error ", "Unknown error "},
};

const ProblemTexts& texts_of(FtpProblem problem) {
  for (const ProblemTexts& texts : kTexts) {
    if (texts.problem == problem) return texts;
  }
  return kTexts[sizeof kTexts / sizeof kTexts[0] - 1];
}

}  // namespace

std::string problem_console_text(FtpProblem problem) {
  return texts_of(problem).console_text;
}

std::string problem_log_tag(FtpProblem problem) {
  return texts_of(problem).log_tag;
}

}  // namespace annotator
