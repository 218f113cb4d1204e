// probe_runner -- how a probe starts the programs that measure for it.
#include "annotator/probe_runner.h"

#include "annotator/host_lookups.h"
#include "annotator/retry_budget.h"
#include "common/ftp_command.h"
#include "common/system_program.h"

namespace annotator {

namespace {

constexpr const char* kFetcher = "pagefetch";

class SystemRunner : public ProbeRunner {
 public:
  bool fetcher_available() override { return common::program_available(kFetcher); }
  bool run_fetcher(platform::Folder& /*folder*/,
                   const std::vector<std::string>& arguments) override {
    std::string handed = arguments.empty() ? "" : run_host_lookups().entry_for(arguments.back());
    return common::run_program(kFetcher, arguments, handed);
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

ProbeRunner& system_runner() {
  static SystemRunner runner;
  return runner;
}

}  // namespace annotator
