// placeholder_discovery -- the placeholder text and the absolute links of a
// page, found in its converted bytes as the line-end conversion writes them.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace annotator {

/// The text between the first "<mb>" and the "</mb>" after it, trimmed of
/// blanks, when `line` holds such a pair (tags in any letter case); false,
/// leaving `placeholder` alone, otherwise.
bool placeholder_in_line(std::string_view line, std::string* placeholder);

/// Where the text between the first "<mb>" of `line` and the "</mb>" after
/// it stands: [begin, end); [npos, npos) when the line holds no such pair.
std::pair<size_t, size_t> placeholder_definition(std::string_view line);

/// Reads the converted page as line reading would, from the pieces in which
/// the conversion writes it: the last line that holds a pair decides the
/// placeholder, even when its text is empty, and nothing from a byte 26 on
/// counts. So the page is not read back from the disk for this.
class PlaceholderDiscovery {
 public:
  /// The next bytes of the page.
  void take(std::string_view bytes);
  /// The end of the page: its last line may have no line end.
  void finish();

  const std::string& placeholder() const { return placeholder_; }
  /// Whether any line holds "://": a page without one has nothing to
  /// measure ahead.
  bool any_absolute_link() const { return absolute_.seen; }
  /// Whether the page holds "<base" (any letter case): only then is it read
  /// for a <base> tag.
  bool mentions_base() const { return base_.seen; }
  /// The buffer a long line grew, emptied, for the next pass to go on with,
  /// so that a huge line costs its memory once.
  std::string take_line_buffer();

 private:
  // Whether a pattern stands in the bytes taken so far, across pieces too.
  struct PatternSeen {
    std::string_view pattern;
    bool ignoring_case;
    bool seen = false;
    std::string tail;  // the end of the bytes before, shorter than the pattern
    void take(std::string_view bytes);
  };

  std::string placeholder_;
  PatternSeen absolute_{"://", false, false, ""};
  PatternSeen base_{"<base", true, false, ""};
  bool ended_ = false;  // a byte 26 was met
  std::string line_;    // the start of a line the next bytes go on with
};

}  // namespace annotator
