// probe_runner -- how a probe starts the programs that measure for it.
//
// The seam between a probe's logic and the outside: the real runner starts
// pagefetch and the FTP client in the current folder; a test gives a runner
// that leaves canned result files instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace annotator {

class ProbeRunner {
 public:
  virtual ~ProbeRunner() = default;
  /// True when pagefetch can be started at all.
  virtual bool fetcher_available() = 0;
  /// Runs pagefetch with exactly `arguments` and waits for it.
  virtual void run_fetcher(const std::vector<std::string>& arguments) = 0;
  /// Runs the FTP client on SIZETAGS.FTP against `host` and waits for it.
  virtual void run_ftp_client(const std::string& host, uint16_t port) = 0;
};

/// The runner that starts the real programs.
ProbeRunner& system_runner();

}  // namespace annotator
