// page_base -- the URL a page's relative links are resolved against.
#include "annotator/page_base.h"

#include "annotator/file_numbers.h"
#include "annotator/tag_scanner.h"
#include "common/file_table.h"
#include "common/text_search.h"
#include "platform/environment_setting.h"

namespace annotator {

namespace {

// Takes the first href of a <base> start tag; HTML uses the first.
class BaseFinder : public TagListener {
 public:
  void text(std::string_view) override {}
  void tag_ended() override {}
  void unclosed_quote(int64_t) override {}
  void line_ended() override {}
  void href(std::string_view value, bool whole) override {
    if (found_ || scanner_->tag_name() != "base" || scanner_->end_tag()) return;
    found_ = true;
    if (whole) base_ = std::string(value);
  }
  TagScanner* scanner_ = nullptr;
  bool found_ = false;
  std::string base_;
};

// The href of the first <base> start tag of the converted page
// `page_file` (outside comments and raw text), when it is a usable http or
// https base; else empty.
std::string base_of_page(const std::string& page_file) {
  if (!common::open_file(page_file, common::OpenMode::input, kScanFile)) return "";
  BaseFinder finder;
  TagScanner scanner(&finder);
  finder.scanner_ = &scanner;
  std::string line;
  while (!finder.found_ && !common::at_end(kScanFile)) {
    common::read_line(kScanFile, &line);
    scanner.begin_line(line);
    scanner.read(line);
    scanner.end_line();
  }
  common::close_file(kScanFile);
  return annotator::is_usable_base(finder.base_, false) ? finder.base_ : "";
}

}  // namespace

bool is_usable_base(std::string_view url, bool ftp_too) {
  for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
    if (scheme == "ftp://" && !ftp_too) continue;
    if (!common::starts_with_ignoring_case(url, scheme)) continue;
    std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest[0] != '/' && url.find_first_of(" \t\r\n") == std::string::npos;
  }
  return false;
}

std::string run_base(const std::string& page_file, bool page_mentions_base,
                     bool* setting_unusable) {
  std::string setting = platform::text_from_environment("SIZETAGS_BASE");
  *setting_unusable = !setting.empty() && !is_usable_base(setting, true);
  std::string base = page_mentions_base ? base_of_page(page_file) : "";
  if (base.empty() && !*setting_unusable) base = setting;
  return base;
}

}  // namespace annotator
