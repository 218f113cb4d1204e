// sizetags -- puts the sizes of a page's downloads into the page.
//
// Usage: sizetags PAGE      (sizetags --help, -h: the usage; --version)
//   Every line of PAGE that holds the placeholder text (the text between
//   <mb> and </mb>) and a link gets the linked file's size in place of the
//   placeholder. The result is SIZETAGS.OUT, the run is logged in
//   SIZETAGS.LOG, and PAGE itself is never changed; a copy of it is left as
//   PAGE.bytes. Optional SIZETAGS.FNT: line 1 goes before each size text,
//   line 2 after it.
#include "annotator/run_driver.h"
#include "annotator/usage.h"
#include "common/info_request.h"
#include "common/joined_arguments.h"
#include "common/program_end.h"
#include "platform/console.h"
#include "platform/run_ending.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
  platform::open_missing_standard_streams();
  platform::console_follow_locale();
  // Asked only for help: nothing is read, written, locked or looked up.
  switch (common::info_request(argc, argv)) {
    case common::InfoRequest::usage:
      annotator::print_usage();
      return 0;
    case common::InfoRequest::version:
      annotator::print_version();
      return 0;
    case common::InfoRequest::none:
      break;
  }
  platform::take_ending_signals();
  common::end_program(annotator::run_sizetags(common::joined_arguments(argc, argv)));
}
