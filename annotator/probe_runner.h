// probe_runner -- how a probe starts the programs that measure for it.
//
// The seam between a probe's logic and the outside: the real runner starts
// pagefetch and the FTP client in the folder it is given; a test gives a
// runner that leaves canned result files instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "annotator/measurement.h"
#include "platform/folder.h"

namespace annotator {

/// Which of a link's two pagefetch runs is started: the header run asks for
/// the header alone, the download run for the whole file.
enum class FetchRun { header, download };

class ProbeRunner {
 public:
  virtual ~ProbeRunner() = default;
  /// True when pagefetch can be started at all.
  virtual bool fetcher_available() = 0;
  /// Runs pagefetch with exactly `arguments` (those of `run`) in `folder`
  /// and waits for it:
  /// MachineFault::none when it ended by itself and its files tell about the
  /// link, else why this machine left them untold (not started, killed from
  /// outside, its files unwritten).
  virtual MachineFault run_fetcher(platform::Folder& folder, FetchRun run,
                                   const std::vector<std::string>& arguments) = 0;
  /// Waits `delay_ms` before a busy `host` is asked again, when the run
  /// still grants that host such a wait; false, at once, when it does not.
  virtual bool wait_to_retry(const std::string& host, uint64_t delay_ms) = 0;
  /// The link's server limits its visitors (a busy answer that names no
  /// wait): fewer of its links are measured at once from now on.
  virtual void server_limits_visitors() {}
  /// The FTP server at `host` (a host identity) refused a session for now
  /// (421 at its greeting): waits until the run's other sessions to it have
  /// ended or, when none was under way, `back_off_ms` within the run's waits
  /// for that host. False when no wait is granted.
  virtual bool wait_for_ftp_room(const std::string& host, uint64_t back_off_ms) = 0;
  /// Runs the FTP client on the script SIZETAGS.FTP of `folder` against
  /// `host` and waits for it; its transcript is SIZETAGS.TMP there.
  virtual void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) = 0;
};

/// How a real pagefetch run is started for `arguments`: the arguments with a
/// link's user and password taken out, and the environment entries that
/// hand pagefetch those and the addresses looked up for its host.
struct FetcherStart {
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
};
FetcherStart fetcher_start(const std::vector<std::string>& arguments);

/// The runner that starts the real programs in the current folder, on the
/// run's own console. Only the thread of the file table may use it.
ProbeRunner& system_runner();

}  // namespace annotator
