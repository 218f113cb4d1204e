// ftp_command -- the fixed command that runs the FTP client.
#include "common/ftp_command.h"

#include "ftp/client.h"
#include "platform/file_names.h"

namespace common {

void run_ftp_client(const std::string& host, uint16_t port) {
  ftp::run_ftp_client(platform::resolve_name("SIZETAGS.FTP"), host, port,
                      platform::resolve_name("SIZETAGS.TMP"), ftp::ftp_limits());
}

}  // namespace common
