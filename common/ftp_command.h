// ftp_command -- the fixed command that runs the FTP client, in a library of
// its own so that a program that does not run it does not link the client.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"

namespace common {

/// "ftp.exe -s:sizetags.ftp <host> >sizetags.tmp": the FTP client runs the
/// script SIZETAGS.FTP of `folder` against `host` (a name or an address of
/// either family) on `port` and leaves its transcript in SIZETAGS.TMP there,
/// in place of an earlier one.
void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port = 21);

}  // namespace common
