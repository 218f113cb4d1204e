// ahead_runner -- how a probe measured ahead, in a pool thread, starts its programs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "annotator/probe_runner.h"
#include "platform/probe_folder.h"

namespace annotator {

/// The file of a probe's folder that pagefetch prints on.
inline constexpr const char* kAheadConsoleFile = "console.out";

/// Starts pagefetch (at `fetcher`, found beforehand) in the probe's private
/// folder with /dev/null as its input and the folder's console file as its
/// output, and runs the FTP client in the calling thread. A download run
/// waits for `take_download_turn` first; a wait for a busy server hands the
/// turn back through `give_download_turn`, so other downloads go on meanwhile.
class AheadRunner : public ProbeRunner {
 public:
  AheadRunner(const std::string& fetcher, platform::ProbeFolder& folder,
              std::function<void()> take_download_turn, std::function<void()> give_download_turn)
      : fetcher_(fetcher),
        folder_(folder),
        take_download_turn_(std::move(take_download_turn)),
        give_download_turn_(std::move(give_download_turn)) {}
  ~AheadRunner() override;
  AheadRunner(const AheadRunner&) = delete;
  AheadRunner& operator=(const AheadRunner&) = delete;

  bool fetcher_available() override { return !fetcher_.empty(); }
  MachineFault run_fetcher(platform::Folder& folder,
                           const std::vector<std::string>& arguments) override;
  bool wait_to_retry(const std::string& host, uint64_t delay_ms) override;
  void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) override;

  /// True while a download run holds its turn.
  bool took_download_turn() const { return took_download_turn_; }
  /// True once this runner started pagefetch on the folder's console file:
  /// before that, the file holds an earlier link's lines, if any.
  bool printed_on_console() const { return console_fd_ >= 0; }

 private:
  const std::string& fetcher_;
  platform::ProbeFolder& folder_;
  std::function<void()> take_download_turn_;
  std::function<void()> give_download_turn_;
  bool took_download_turn_ = false;
  int console_fd_ = -1;
};

}  // namespace annotator
