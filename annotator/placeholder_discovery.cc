// placeholder_discovery -- the placeholder text and the absolute links of a
// page, found in its converted bytes as the line-end conversion writes them.
#include "annotator/placeholder_discovery.h"

#include <utility>

#include "common/text_search.h"
#include "common/unchanged_lines.h"

namespace annotator {

namespace {

constexpr char kEndOfFileMark = 26;

}  // namespace

std::pair<size_t, size_t> placeholder_definition(std::string_view line) {
  constexpr std::pair<size_t, size_t> kNoPair(std::string_view::npos, std::string_view::npos);
  size_t open_tag = common::find_ignoring_case(line, "<mb>");
  if (open_tag == common::kNotFound) return kNoPair;
  size_t close_tag = common::find_ignoring_case(line.substr(open_tag + 4), "</mb>");
  if (close_tag == common::kNotFound) return kNoPair;
  return {open_tag + 4, open_tag + 4 + close_tag};
}

// The placeholder may be most of a huge line, so it is cut out once,
// without interim copies.
bool placeholder_in_line(std::string_view line, std::string* placeholder) {
  auto [begin, end] = placeholder_definition(line);
  if (begin == std::string_view::npos) return false;
  std::string_view between = line.substr(begin, end - begin);
  size_t first = between.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    placeholder->clear();
  } else {
    placeholder->assign(between.substr(first, between.find_last_not_of(' ') + 1 - first));
  }
  return true;
}

// A line here is its bytes up to the LF, the CRs before it included: line
// reading drops those, but neither tag nor "://" holds a CR, so what is
// found is the same.
void PlaceholderDiscovery::take(std::string_view bytes) {
  if (ended_) return;
  size_t mark = bytes.find(kEndOfFileMark);
  if (mark != std::string_view::npos) {
    bytes = bytes.substr(0, mark);
    ended_ = true;
  }
  absolute_.take(bytes);
  base_.take(bytes);
  if (!line_.empty()) {
    size_t line_end = bytes.find('\n');
    line_.append(bytes.substr(0, line_end));
    if (line_end == std::string_view::npos) return;
    placeholder_in_line(line_, &placeholder_);
    line_.clear();
    bytes.remove_prefix(line_end + 1);
  }
  while (!bytes.empty()) {
    // Lines without "<mb>" leave the placeholder as it is: passed in bulk.
    bytes.remove_prefix(common::unchanged_lines(bytes, "<mb>").end);
    size_t line_end = bytes.find('\n');
    if (line_end == std::string_view::npos) {
      line_.assign(bytes);
      break;
    }
    placeholder_in_line(bytes.substr(0, line_end), &placeholder_);
    bytes.remove_prefix(line_end + 1);
  }
}

void PlaceholderDiscovery::finish() {
  if (!line_.empty()) placeholder_in_line(line_, &placeholder_);
  line_.clear();
  ended_ = true;
}

std::string PlaceholderDiscovery::take_line_buffer() {
  line_.clear();
  return std::move(line_);
}

void PlaceholderDiscovery::PatternSeen::take(std::string_view bytes) {
  if (seen) return;
  auto find = [this](std::string_view text) {
    return (ignoring_case ? common::find_ignoring_case(text, pattern)
                          : common::find_exact(text, pattern)) != common::kNotFound;
  };
  size_t keep = pattern.size() - 1;
  std::string across = tail + std::string(bytes.substr(0, keep));
  seen = find(across) || find(bytes);
  tail += std::string(bytes.substr(bytes.size() < keep ? 0 : bytes.size() - keep));
  if (tail.size() > keep) tail.erase(0, tail.size() - keep);
}

}  // namespace annotator
