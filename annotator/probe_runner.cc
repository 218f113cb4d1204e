// probe_runner -- how a probe starts the programs that measure for it.
#include "annotator/probe_runner.h"

#include "common/ftp_command.h"
#include "common/run_context.h"

namespace annotator {

namespace {

constexpr const char* kFetcher = "pagefetch";

class SystemRunner : public ProbeRunner {
 public:
  bool fetcher_available() override { return common::program_available(kFetcher); }
  bool run_fetcher(platform::Folder& /*folder*/,
                   const std::vector<std::string>& arguments) override {
    return common::run_program(kFetcher, arguments);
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
