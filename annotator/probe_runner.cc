// probe_runner -- how a probe starts the programs that measure for it.
#include "annotator/probe_runner.h"

#include <iterator>
#include <utility>

#include "annotator/fetch_argument.h"
#include "annotator/host_lookups.h"
#include "annotator/machine_fault.h"
#include "annotator/retry_budget.h"
#include "common/exchange_files.h"
#include "common/ftp_command.h"
#include "common/system_program.h"
#include "platform/left_over_sweep.h"

namespace annotator {

namespace {

constexpr const char* kFetcher = "pagefetch";

class SystemRunner : public ProbeRunner {
 public:
  bool fetcher_available() override { return common::program_available(kFetcher); }
  MachineFault run_fetcher(platform::Folder& /*folder*/, FetchRun /*run*/,
                           const std::vector<std::string>& arguments) override {
    FetcherStart start = fetcher_start(arguments);
    MachineFault fault =
        fetcher_fault(common::run_program(kFetcher, start.arguments, start.environment));
    // A probe folder goes with what is in it; the page's folder keeps
    // nothing a killed run was writing.
    if (fault == MachineFault::child_killed) {
      platform::remove_temporaries_of(
          {std::begin(common::kFetcherResultFiles), std::end(common::kFetcherResultFiles)});
    }
    return fault;
  }
  bool wait_to_retry(const std::string& host, uint64_t delay_ms) override {
    return wait_within_budget(host, delay_ms);
  }
  // One link at a time, the run has no other session that could end.
  bool wait_for_ftp_room(const std::string& host, uint64_t back_off_ms) override {
    return wait_within_budget(host, back_off_ms);
  }
  void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) override {
    common::run_ftp_client(folder, host, port);
  }
};

}  // namespace

FetcherStart fetcher_start(const std::vector<std::string>& arguments) {
  FetcherStart start{arguments, {}};
  if (arguments.empty()) return start;
  std::string user_info = take_user_info(&start.arguments.back());
  start.environment.push_back(run_host_lookups().entry_for(start.arguments.back()));
  if (!user_info.empty()) start.environment.push_back(std::move(user_info));
  return start;
}

ProbeRunner& system_runner() {
  // Built on the first call and shared by every later one, so the reference stays good until the
  // program ends.
  static SystemRunner runner;
  return runner;
}

}  // namespace annotator
