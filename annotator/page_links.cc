// page_links -- the link each placeholder of a page takes, the page read in
// order as HTML.
#include "annotator/page_links.h"

#include <algorithm>

#include "annotator/placeholder_discovery.h"
#include "common/text_search.h"
#include "common/url_reference.h"

namespace annotator {

namespace {

constexpr size_t kNone = std::string_view::npos;

// Where the placeholder stands in `line`, exact letter case, one after
// another, leaving out the text that defines it.
std::vector<size_t> exact_places(std::string_view line, std::string_view placeholder,
                                 std::pair<size_t, size_t> definition) {
  std::vector<size_t> places;
  if (placeholder.empty()) return places;
  size_t from = 0;
  while (from < line.size()) {
    size_t hit = common::find_exact(line.substr(from), placeholder);
    if (hit == common::kNotFound) break;
    hit += from;
    bool defining = definition.first != kNone && hit >= definition.first && hit < definition.second;
    if (!defining) places.push_back(hit);
    from = hit + placeholder.size();
  }
  return places;
}

bool holds_in_any_case(std::string_view line, std::string_view placeholder,
                       std::pair<size_t, size_t> definition) {
  if (placeholder.empty()) return false;
  if (definition.first == kNone) {
    return common::find_ignoring_case(line, placeholder) != common::kNotFound;
  }
  return common::find_ignoring_case(line.substr(0, definition.first), placeholder) !=
             common::kNotFound ||
         common::find_ignoring_case(line.substr(definition.second), placeholder) !=
             common::kNotFound;
}

}  // namespace

size_t PageLinks::add_link(std::string_view target) {
  auto known = std::find(taken_.links.begin(), taken_.links.end(), target);
  if (known != taken_.links.end()) return static_cast<size_t>(known - taken_.links.begin());
  taken_.links.push_back(target);
  return taken_.links.size() - 1;
}

std::string_view PageLinks::line_link_target(const LineLink& link) {
  if (link.absolute) return link.value;
  storage_.push_back(common::resolved_reference(std::string(base_), std::string(link.value)));
  return storage_.back();
}

// Reads the line, noting at each placeholder where the scan stands: in
// text (and whether it belongs to the last link before it), or in a tag.
void PageLinks::read_with_hits(std::string_view line, const std::vector<size_t>& exact) {
  TagScanner& scanner = structure_.scanner();
  scanner.begin_line(line);
  size_t at = 0;
  for (size_t hit : exact) {
    scanner.read(line.substr(at, hit - at));
    TagScanner::Place place = scanner.place();
    bool in_text = place == TagScanner::Place::text || place == TagScanner::Place::tag_open;
    if (in_text || (scanner.in_tag() && !scanner.in_href_value())) {
      Hit found{hit, in_text, std::nullopt};
      if (in_text) {
        std::optional<std::string_view> carried =
            structure_.carried_target(line.substr(hit + placeholder_.size()), placeholder_);
        if (carried) {
          storage_.emplace_back(*carried);
          found.carried = storage_.back();
        }
      }
      hits_.push_back(found);
    }
    structure_.hold_text(true);
    scanner.read(line.substr(hit, placeholder_.size()));
    structure_.hold_text(false);
    at = hit + placeholder_.size();
  }
  scanner.read(line.substr(at));
  line_links_ = structure_.line_links();
  scanner.end_line();
}

// A line with links of its own: absolute ones before relative ones. One
// placeholder takes the first link; with more, where the line's first link
// comes first each takes the last link before it, else the first after it,
// and the other side where there is none.
void PageLinks::pair_on_line(std::string_view line, bool any_case_hit) {
  bool any_absolute = std::any_of(line_links_.begin(), line_links_.end(),
                                  [](const LineLink& link) { return link.absolute; });
  std::vector<const LineLink*> links;
  for (const LineLink& link : line_links_) {
    if (link.absolute == any_absolute) links.push_back(&link);
  }
  auto offset = [line](const LineLink* link) {
    return static_cast<size_t>(link->value.data() - line.data());
  };
  if (hits_.empty()) {
    if (any_case_hit) add_link(line_link_target(*links.front()));
    return;
  }
  std::vector<size_t> chosen;  // an index into `links` for each hit
  bool link_first = hits_.size() == 1 || offset(links.front()) < hits_.front().at;
  for (const Hit& hit : hits_) {
    size_t before = kNone, after = kNone;
    for (size_t i = 0; i < links.size(); ++i) {
      if (offset(links[i]) <= hit.at) before = i;
      if (offset(links[i]) > hit.at && after == kNone) after = i;
    }
    size_t pick =
        link_first ? (before != kNone ? before : after) : (after != kNone ? after : before);
    chosen.push_back(hits_.size() == 1 ? 0 : pick);
  }
  std::vector<size_t> taken_index(links.size(), kNone);
  for (size_t i = 0; i < links.size(); ++i) {
    if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) continue;
    taken_index[i] = add_link(line_link_target(*links[i]));
  }
  for (size_t h = 0; h < hits_.size(); ++h) {
    taken_.placed.push_back({hits_[h].at, taken_index[chosen[h]]});
  }
}

void PageLinks::pair_carried() {
  for (const Hit& hit : hits_) {
    if (!hit.carried) {
      ++taken_.unlinked;
      continue;
    }
    taken_.placed.push_back({hit.at, add_link(*hit.carried)});
  }
  taken_.carried = !taken_.links.empty();
}

const LineLinks& PageLinks::take_line(std::string_view line) {
  taken_ = LineLinks();
  hits_.clear();
  storage_.clear();
  std::pair<size_t, size_t> definition = placeholder_definition(line);
  std::vector<size_t> exact = exact_places(line, placeholder_, definition);
  bool any_case_hit = !exact.empty() || holds_in_any_case(line, placeholder_, definition);
  if (!any_case_hit) {
    TagScanner& scanner = structure_.scanner();
    scanner.begin_line(line);
    scanner.read(line);
    scanner.end_line();
    return taken_;
  }
  read_with_hits(line, exact);
  if (!line_links_.empty()) {
    pair_on_line(line, any_case_hit);
  } else {
    pair_carried();
  }
  return taken_;
}

void PageLinks::pass_lines(std::string_view lines) {
  structure_.scanner().read_lines(lines);
}

}  // namespace annotator
