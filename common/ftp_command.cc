// ftp_command -- the fixed command that runs the FTP client.
#include "common/ftp_command.h"

#include "common/exchange_files.h"
#include "ftp/client.h"

namespace common {

void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) {
  ftp::run_ftp_client(folder, kFtpScriptFileName, host, port, kFtpTranscriptFileName,
                      ftp::ftp_limits());
}

}  // namespace common
