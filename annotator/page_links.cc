// page_links -- the link each placeholder line takes, the page read in order.
#include "annotator/page_links.h"

#include "annotator/link_target.h"
#include "common/text_search.h"
#include "platform/process.h"

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;

// Where the reading of a line's own link starts: past a value carried over
// from earlier lines; inside a tag when the scan stands in one. `whole` when
// the value goes on past the line's end. Text, comments and scripts are
// read as a line was always read, from its first "<" or ">".
struct LineStart {
  size_t skip = 0;
  bool in_tag = false;
  bool whole = false;
};

LineStart line_start(const TagScanner& scanner, std::string_view line) {
  using Place = TagScanner::Place;
  if (!scanner.in_value()) {
    return {0, scanner.place() == Place::in_tag || scanner.place() == Place::tag_name, false};
  }
  TagScanner ahead = scanner;
  for (size_t i = 0; i < line.size(); ++i) {
    ahead.read(line[i]);
    if (ahead.in_value()) continue;
    // A value that ends the tag leaves its ">" to the reading.
    if (ahead.place() == Place::in_tag) return {i + 1, true, false};
    return {i, false, false};
  }
  return {line.size(), false, true};
}

// The line of the "<mb>" pair: it shows no placeholder in the published
// page's sense, and may be as long as the placeholder.
bool defines_placeholder(std::string_view line) {
  size_t open = common::find_ignoring_case(line, "<mb>");
  return open != common::kNotFound &&
         common::find_ignoring_case(line.substr(open + 4), "</mb>") != common::kNotFound;
}

}  // namespace

bool PageLinks::find_own_link(std::string_view line, std::string_view* target) const {
  if (line.find("://") == kNone) return false;
  LineStart start = line_start(scanner_, line);
  if (start.whole) return false;
  return find_absolute_target(line.substr(start.skip), start.in_tag, target);
}

void PageLinks::read_with_link(std::string_view line, std::string_view target) {
  size_t at = static_cast<size_t>(target.data() - line.data());
  scanner_.read(line.substr(0, at));
  last_.kept = target.size() <= platform::kLongestArgument;
  last_.target.assign(last_.kept ? target : std::string_view());
  last_.anchor = scanner_.anchor_tag();
  last_.in_row = scanner_.row_open();
  last_.row_tags = scanner_.row_tags();
  scanner_.read(line.substr(at));
  scanner_.read('\n');
}

// Reads a placeholder line without a link of its own; true when it belongs
// with the last link. `hit` is where its placeholder stands.
bool PageLinks::read_with_placeholder(std::string_view line, size_t hit) {
  uint64_t anchor = last_.kept ? last_.anchor : 0;
  bool same_anchor =
      anchor != 0 && (scanner_.anchor_tag() == anchor || scanner_.open_anchor() == anchor);
  scanner_.read(line.substr(0, hit));
  bool same_row = last_.kept && last_.in_row && scanner_.row_tags() == last_.row_tags;
  scanner_.read(line.substr(hit));
  scanner_.read('\n');
  return same_anchor || same_row;
}

LineLink PageLinks::take_line(std::string_view line, std::string_view* target) {
  size_t hit = common::find_ignoring_case(line, placeholder_);
  if (find_own_link(line, target)) {
    read_with_link(line, *target);
    return hit == common::kNotFound ? LineLink::none : LineLink::own;
  }
  if (hit == common::kNotFound || defines_placeholder(line)) {
    scanner_.read(line);
    scanner_.read('\n');
    return LineLink::none;
  }
  if (!read_with_placeholder(line, hit)) return LineLink::unlinked;
  *target = last_.target;
  return LineLink::carried;
}

void PageLinks::pass_lines(std::string_view lines) {
  if (lines.find("://") == kNone) {
    scanner_.read(lines);
    return;
  }
  while (!lines.empty()) {
    size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == kNone ? lines.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view target;
    if (find_own_link(line, &target)) {
      read_with_link(line, target);
    } else {
      scanner_.read(line);
      scanner_.read('\n');
    }
  }
}

}  // namespace annotator
