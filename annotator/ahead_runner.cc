// ahead_runner -- how a probe measured ahead, in a pool thread, starts its programs.
#include "annotator/ahead_runner.h"

#include <utility>

#include "annotator/host_lookups.h"
#include "annotator/machine_fault.h"
#include "annotator/retry_budget.h"
#include "common/ftp_command.h"
#include "platform/descriptor_file.h"
#include "platform/process.h"

namespace annotator {

// Starts the fetcher and the FTP client for a probe. The first fetcher run with a single argument
// takes the download turn, which stays held over later runs until a retry wait gives it back. The
// console file is opened at the first run, and its descriptor is kept until the destructor closes
// it.
AheadRunner::~AheadRunner() {
  platform::close_descriptor(console_fd_);
}

MachineFault AheadRunner::run_fetcher(platform::Folder& /*folder*/, FetchRun run,
                                      const std::vector<std::string>& arguments) {
  if (run == FetchRun::download && !took_download_turn_) {
    hooks_.take_download_turn();
    took_download_turn_ = true;
  }
  if (console_fd_ < 0) console_fd_ = folder_.create_output(kAheadConsoleFile);
  if (console_fd_ < 0) return MachineFault::no_child;
  platform::ChildPlace place;
  place.folder_fd = folder_.descriptor();
  place.output_fd = console_fd_;
  place.null_input = true;
  FetcherStart start = fetcher_start(arguments);
  place.extra_environment = std::move(start.environment);
  return fetcher_fault(platform::run_program(fetcher_, start.arguments, place));
}

bool AheadRunner::wait_to_retry(const std::string& host, uint64_t delay_ms) {
  return wait_within_budget(host, delay_ms, [this] {
    if (!took_download_turn_) return;
    hooks_.give_download_turn();
    took_download_turn_ = false;
  });
}

// A session of this run that ends makes room at once; only a server full of
// others' sessions is given time.
bool AheadRunner::wait_for_ftp_room(const std::string& host, uint64_t back_off_ms) {
  return hooks_.wait_for_host_sessions() || wait_within_budget(host, back_off_ms);
}

void AheadRunner::run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) {
  common::run_ftp_client(folder, host, port);
}

}  // namespace annotator
