// tag_scanner -- where a page's bytes stand (text, a tag, an attribute
// value, a comment), carried from one line to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace annotator {

/// Reads a page's bytes in order, as far as the links of its lines need the
/// HTML tokenizer: tags and their quoted values, comments, and the raw text
/// of <script> and <style>. Tags are told apart by a number each.
class TagScanner {
 public:
  enum class Place {
    text,
    tag_open,      // after "<"
    end_tag_open,  // after "</"
    tag_name,
    in_tag,        // among the attributes
    after_equals,  // before an attribute's value
    quoted,        // in a value in quotes
    unquoted,      // in a value without quotes
    markup,        // after "<!"
    comment,
    bogus,  // "<?...>", "<!...>": up to the next ">"
    raw_text,
  };

  /// Reads `bytes` on from where the bytes before left off.
  void read(std::string_view bytes);
  void read(char c);

  Place place() const { return place_; }
  /// Inside an attribute value, or right before one.
  bool in_value() const {
    return place_ == Place::after_equals || place_ == Place::quoted || place_ == Place::unquoted;
  }
  /// The number of the <a ...> start tag the scan stands in, or 0.
  uint64_t anchor_tag() const;
  /// The number of the <a> element open (its start tag ended, no </a> yet), or 0.
  uint64_t open_anchor() const { return open_anchor_; }
  /// Whether a <tr> start tag came last of <tr> and </tr>.
  bool row_open() const { return row_open_; }
  /// How many <tr> and </tr> tags have been read.
  uint64_t row_tags() const { return row_tags_; }

 private:
  void begin_tag(char c, bool end_tag);
  void name_ended();
  void tag_ended();
  void read_raw_text(char c);

  Place place_ = Place::text;
  char quote_ = 0;
  bool end_tag_ = false;
  std::string name_;  // the tag's name, lower-cased; cut at kNameLimit
  uint64_t tags_ = 0, tag_ = 0;
  uint64_t open_anchor_ = 0;
  bool row_open_ = false;
  uint64_t row_tags_ = 0;
  int dashes_ = 0;          // of "<!--" or "-->"
  std::string raw_end_;     // "</script" or "</style" in raw text
  size_t raw_matched_ = 0;  // bytes of `raw_end_` just read
};

}  // namespace annotator
