// page_links -- the link each placeholder of a page takes, the page read in
// order as HTML.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annotator/page_structure.h"

namespace annotator {

/// What the placeholders of one line take.
struct LineLinks {
  /// The links to measure, each once, in the page's order; views valid until
  /// the next line is read.
  std::vector<std::string_view> links;
  struct Placed {
    size_t at;    // where the placeholder stands in the line
    size_t link;  // which of `links` it takes
  };
  /// The placeholders that take a link, in line order. Empty while `links`
  /// is not: the line's link is measured for a placeholder that it holds
  /// only in another letter case (or in a comment), and nothing is replaced.
  std::vector<Placed> placed;
  /// Placeholders of the line that show in the page and take no link.
  int64_t unlinked = 0;
  /// The links come from an earlier line.
  bool carried = false;
};

/// Reads the lines of a page in order, every one of them, as HTML: a link
/// is the href of an <a> or <area> start tag outside comments and raw text,
/// absolute, or relative when the page has a base. A line with one
/// placeholder takes its first link; with more, the line's order pairs
/// them. A placeholder on a line without a link takes the last link before
/// it when it belongs to it (see PageStructure::carried_target); where a
/// reader could not tell, it takes none.
class PageLinks {
 public:
  /// `placeholder` and `base` (empty for none) must outlast the reader: a
  /// huge placeholder is not copied.
  explicit PageLinks(std::string_view placeholder, std::string_view base = "")
      : placeholder_(placeholder), base_(base), structure_(base) {}

  /// The next line, without its line end.
  const LineLinks& take_line(std::string_view line);

  /// The next lines, none holding the placeholder in any letter case, each
  /// ending in LF.
  void pass_lines(std::string_view lines);

  /// The lines with a quote that never ends (a typo) met since the last
  /// call, in page order.
  std::vector<int64_t> take_unclosed_quotes() { return structure_.take_unclosed_quotes(); }

 private:
  struct Hit {
    size_t at;
    bool in_text;  // else inside a tag, outside an href value
    std::optional<std::string_view> carried;
  };

  void read_with_hits(std::string_view line, const std::vector<size_t>& exact);
  void pair_on_line(std::string_view line, bool any_case_hit);
  void pair_carried();
  size_t add_link(std::string_view target);
  std::string_view line_link_target(const LineLink& link);

  std::string_view placeholder_;
  std::string_view base_;
  PageStructure structure_;
  LineLinks taken_;
  std::vector<Hit> hits_;
  std::vector<LineLink> line_links_;
  std::deque<std::string> storage_;  // carried and resolved targets of the line
};

}  // namespace annotator
