// page_structure -- what a reader of the page sees around a place in it: the
// links of its line, the <a> element, table row and cell, list item or
// paragraph it stands in, and the last link before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "annotator/tag_scanner.h"

namespace annotator {

/// A link of the line being read: the href of an <a> or <area> start tag
/// outside comments and raw text, absolute (it holds "://") or, when the
/// page has a base, relative.
struct LineLink {
  std::string_view value;  // as the page writes it, a view into the line
  bool absolute = true;
};

/// Reads the page through a TagScanner and keeps, from one line to the next,
/// the structure that tells whether a placeholder belongs to the last link
/// before it.
class PageStructure : public TagListener {
 public:
  /// `base` is empty, or the absolute URL relative links are resolved
  /// against; it must outlast the structure.
  explicit PageStructure(std::string_view base) : base_(base) {}
  PageStructure(const PageStructure&) = delete;
  PageStructure& operator=(const PageStructure&) = delete;

  TagScanner& scanner() { return scanner_; }

  /// The links of the line being read so far, in line order.
  const std::vector<LineLink>& line_links() const { return line_links_; }

  /// The target of the last link before the scan's place when a placeholder
  /// there belongs to it: inside its <a> element; in a later cell of its
  /// table row that holds nothing else (`rest` is the line after the
  /// placeholder); or after its </a> in the same cell, list item, paragraph
  /// or definition, or on the line of its </a>, with only blanks, brackets
  /// and inline tags between. An absolute link is asked before a relative
  /// one. Nothing when no link belongs.
  std::optional<std::string_view> carried_target(std::string_view rest,
                                                 std::string_view placeholder) const;

  /// While held, text read is no content (a placeholder's own bytes).
  void hold_text(bool held) { text_held_ = held; }

  /// The lines with an unclosed quote found since the last call.
  std::vector<int64_t> take_unclosed_quotes();

  void text(std::string_view bytes) override;
  void href(std::string_view value, bool whole) override;
  void tag_ended() override;
  void unclosed_quote(int64_t line) override;
  void line_ended() override { line_links_.clear(); }

 private:
  struct Spot {
    bool valid = false;
    std::string target;   // absolute: as written; relative: resolved
    uint64_t anchor = 0;  // the <a> start tag it stands in; 0 for <area>
    uint64_t row = 0, cell = 0;
    bool in_container = false;
    bool closed = false;       // its </a> (or the end of its <area>) was read
    bool clean_after = false;  // only blanks, brackets and inline tags since
    int64_t closed_line = -1;
  };

  bool belongs(const Spot& spot, std::string_view rest, std::string_view placeholder) const;
  void settle_link(bool area);
  void close_anchor(uint64_t anchor, bool cleanly);
  void note_content();
  void read_structure_tag(const std::string& name, bool end_tag);

  TagScanner scanner_{this};
  std::string_view base_;
  std::vector<LineLink> line_links_;
  std::vector<int64_t> unclosed_quotes_;
  // The href of the start tag being read, until its ">".
  std::optional<std::string> pending_;
  bool pending_absolute_ = true;
  Spot last_absolute_, last_relative_;
  uint64_t tags_ = 0;
  uint64_t open_anchor_ = 0;
  uint64_t row_ = 0, cell_ = 0;
  bool cell_clean_ = false;
  bool in_container_ = false;
  bool text_held_ = false;
};

}  // namespace annotator
