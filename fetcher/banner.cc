// banner -- the loud-mode banner and command log.
#include "fetcher/banner.h"

#include "common/file_table.h"
#include "common/text.h"
#include "fetcher/settings.h"

namespace fetcher {

namespace {

using common::kConsole;

constexpr int64_t kBoxWidth = 74;

// "# " and the text, blanks up to the 73rd character, "#" as the 74th. An
// address too long for the box keeps one blank before the "#".
std::string boxed_line(const std::string& text) {
  std::string line = "# " + text;
  int64_t fill = kBoxWidth - 1 - common::length(line);
  return line + common::blanks(fill > 0 ? fill : 1) + "#";
}

}  // namespace

void print_banner() {
  std::string rule(static_cast<size_t>(kBoxWidth), '#');
  common::print_empty_line(kConsole);
  common::print_line(kConsole, rule);
  common::print_line(kConsole, boxed_line("PAGEFETCH. Downloading webpage sources into a file."));
  common::print_line(kConsole, boxed_line(std::string("Version ") + kVersion + " - 2006 Okt. 31"));
  common::print_line(kConsole, boxed_line(std::string("See also ") + kHomePage));
  common::print_line(kConsole, boxed_line("Usage: pagefetch.exe [-head] URL [filename]"));
  common::print_line(kConsole, rule);
  common::print_empty_line(kConsole);
}

void print_command_log(const FetchRun& run) {
  common::print_line(kConsole, "Command log: " + run.joined_arguments);
  common::print_line(kConsole, "Command: " + run.argument_text);
  common::print_line(kConsole, "URL: " + run.target.url.url_text);
  common::print_line(kConsole, "Host: " + run.target.url.host);
  common::print_line(kConsole, "Path: " + run.target.url.path);
  common::print_line(kConsole, "File: " + run.target.target_file_name);
  common::print_empty_line(kConsole);
}

}  // namespace fetcher
