// tag_scanner -- a page's bytes read as HTML reads them (text, tags and
// their values, comments, raw text), carried from one line to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace annotator {

/// What the scan tells the one who reads the page's structure.
class TagListener {
 public:
  virtual ~TagListener() = default;
  /// Text between tags (never inside a comment or raw text).
  virtual void text(std::string_view bytes) = 0;
  /// The value of the first href of a start tag, blanks and tabs at its ends
  /// left out; `whole` when it began and ended on the line it ends on, and
  /// not at the line end.
  virtual void href(std::string_view value, bool whole) = 0;
  /// A tag ended; the scanner tells its name.
  virtual void tag_ended() = 0;
  /// A quoted value of line `line` ran on past a line end and swallowed a
  /// tag or another line end: a typo, read as if its line had ended the tag.
  virtual void unclosed_quote(int64_t line) = 0;
  /// A line end was read.
  virtual void line_ended() = 0;
};

/// Reads a page's bytes in order, as far as the links of its lines need the
/// HTML tokenizer: tags, their attributes and quoted values, comments, and
/// the raw text of <script>, <style>, <textarea>, <title>, <xmp> and
/// <noscript>, which ends only at its own end tag.
class TagScanner {
 public:
  enum class Place {
    text,
    tag_open,      // after "<"
    end_tag_open,  // after "</"
    tag_name,
    in_tag,  // among the attributes
    attribute_name,
    after_attribute_name,
    after_equals,  // before an attribute's value
    quoted,        // in a value in quotes
    unquoted,      // in a value without quotes
    markup,        // after "<!"
    markup_dash,   // after "<!-"
    comment_start,
    comment_start_dash,
    comment,
    comment_end_dash,
    comment_end,
    comment_end_bang,
    bogus,  // "<?...>", "<!...>": up to the next ">"
    raw_text,
  };

  explicit TagScanner(TagListener* listener = nullptr) : listener_(listener) {}

  /// Whole lines, each ending in LF (a CR before it is read as a blank).
  void read_lines(std::string_view lines);

  /// One line in pieces: `begin_line` with the whole line (without its line
  /// end), then `read` of its bytes in order, then `end_line`.
  void begin_line(std::string_view line);
  void read(std::string_view bytes);
  void end_line();

  Place place() const { return place_; }
  /// Inside a tag, before its ">".
  bool in_tag() const {
    return place_ >= Place::tag_name && place_ <= Place::unquoted && place_ != Place::end_tag_open;
  }
  /// Inside the value of an href attribute.
  bool in_href_value() const;
  /// The name of the tag read last or being read, lower-cased; names longer
  /// than any the scan tells apart are cut.
  const std::string& tag_name() const { return name_; }
  bool end_tag() const { return end_tag_; }
  /// Lines read to their end.
  int64_t lines_read() const { return lines_; }

 private:
  void read_byte(const char* at);
  void read_text(std::string_view bytes);
  void begin_tag(char c, bool end_tag);
  void end_tag_here();
  void begin_value(const char* at);
  void end_value(const char* at, bool at_line_end);
  void read_raw_text(char c);
  void read_in_tag(const char* at);
  void read_comment(char c);
  void line_end(const char* at);
  void check_carried_quote(std::string_view line);

  TagListener* listener_;
  Place place_ = Place::text;
  char quote_ = 0;
  bool end_tag_ = false;
  std::string name_;       // the tag's name, lower-cased; cut at kNameLimit
  std::string attribute_;  // the attribute's name, likewise
  bool href_taken_ = false;
  bool in_href_ = false;
  const char* value_start_ = nullptr;
  int64_t value_line_ = 0;      // the line the value began on
  bool swallowed_tag_ = false;  // a "<" and a letter or "/" in the quoted value
  bool after_lt_ = false;       // the quoted value's last byte was "<"
  bool check_quote_ = false;    // a quoted value goes on at the next line's start
  int64_t lines_ = 0;
  std::string raw_end_;     // "</script" and the like in raw text
  size_t raw_matched_ = 0;  // bytes of `raw_end_` just read
};

}  // namespace annotator
