// page_links -- the link each placeholder line takes, the page read in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "annotator/tag_scanner.h"

namespace annotator {

/// What a line of the page takes.
enum class LineLink {
  none,      // no placeholder on it, or the <mb> line
  own,       // its own absolute link
  carried,   // the link of an earlier line it belongs with
  unlinked,  // a placeholder with no link: it shows in the page
};

/// Reads the lines of a page in order, every one of them. A line's link is
/// read from where the lines before left off (inside a tag, or a quoted
/// value, begun on an earlier line). A placeholder line whose own text holds
/// no absolute link takes the link of the nearest earlier line that has one
/// when it goes on with that link's <a> tag or <a> element, or when no <tr>
/// or </tr> stands between that link, in a table row, and the placeholder:
/// editors wrap long tags and give a download's size a cell of its own.
class PageLinks {
 public:
  /// `placeholder` must outlast the reader: a huge one is not copied.
  explicit PageLinks(std::string_view placeholder) : placeholder_(placeholder) {}

  /// The next line, without its line end. `target` shows the link target
  /// of `own` and `carried`, valid until the next call.
  LineLink take_line(std::string_view line, std::string_view* target);

  /// The next lines, none holding the placeholder, each ending in LF.
  void pass_lines(std::string_view lines);

 private:
  struct Link {
    std::string target;
    bool kept = false;    // no copy is kept of a target too long to be fetched
    uint64_t anchor = 0;  // the <a> tag it stands in, 0 for none
    bool in_row = false;
    uint64_t row_tags = 0;  // the scanner's count of row tags at the link
  };

  bool find_own_link(std::string_view line, std::string_view* target) const;
  void read_with_link(std::string_view line, std::string_view target);
  bool read_with_placeholder(std::string_view line, size_t hit);

  std::string_view placeholder_;
  TagScanner scanner_;
  Link last_;
};

}  // namespace annotator
