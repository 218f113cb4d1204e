// refresh_target -- where a download page that refreshes sends its reader.
#include "common/refresh_target.h"

#include <algorithm>

#include "common/chunked_body.h"
#include "common/text.h"
#include "common/text_search.h"

namespace common {

namespace {

// Finds the URL a stored HTTP response refreshes to, by scanning text without building a document.
// refresh_target_of_response splits off the header, passes over 1xx answers and asks the Refresh
// header first; failing that, it hands the decoded start of the body to meta_refresh_url. That
// function walks the tags and lets meta_tag_refresh collect the attributes of each meta tag.
// Header value and content attribute both end in refresh_url, so the two are read by the same
// rules. An empty string means no target throughout.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Returns text.size() when only blanks are left, so callers compare the result with the size
// before reading a byte there.
size_t skip_blanks(std::string_view text, size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  return at;
}

// One attribute of a tag from `at`: its lower-case name and its value;
// `at` moves past it. False at the tag's end.
bool next_attribute(std::string_view tag, size_t* at, std::string* name, std::string* value) {
  size_t pos = *at;
  while (pos < tag.size() && (is_blank(tag[pos]) || tag[pos] == '/')) ++pos;
  // *at is written only on success; here it stays where it was.
  if (pos >= tag.size() || tag[pos] == '>') return false;
  size_t name_end = pos;
  while (name_end < tag.size() && !is_blank(tag[name_end]) && tag[name_end] != '=' &&
         tag[name_end] != '>' && tag[name_end] != '/') {
    ++name_end;
  }
  *name = lower_cased(std::string(tag.substr(pos, name_end - pos)));
  value->clear();
  pos = skip_blanks(tag, name_end);
  if (pos < tag.size() && tag[pos] == '=') {
    pos = skip_blanks(tag, pos + 1);
    if (pos < tag.size() && (tag[pos] == '"' || tag[pos] == '\'')) {
      // A quoted value may hold blanks and slashes. Without a closing quote it takes the rest of
      // the tag.
      size_t close = tag.find(tag[pos], pos + 1);
      if (close == std::string_view::npos) close = tag.size();
      *value = std::string(tag.substr(pos + 1, close - pos - 1));
      pos = std::min(close + 1, tag.size());
    } else {
      // A slash does not end an unquoted value, or content=0;url=/f.zip would be cut after "url=".
      size_t end = pos;
      while (end < tag.size() && !is_blank(tag[end]) && tag[end] != '>') ++end;
      *value = std::string(tag.substr(pos, end - pos));
      pos = end;
    }
  } else if (pos == name_end) {
    // When a bare name ends the tag, pos lands one past tag.size(); the >= check of the next call
    // ends the loop there.
    ++pos;  // a stray byte: no attribute of its own
  }
  *at = pos;
  return true;
}

// The one reference a URL in an attribute commonly holds.
std::string with_amp_decoded(std::string text) {
  // The search resumes after the "&" just written, so only one level is decoded: "&amp;amp;"
  // becomes "&amp;".
  for (size_t at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1)) {
    text.replace(at, 5, "&");
  }
  return text;
}

// Reads every attribute before deciding, because content may stand before http-equiv. Of repeated
// attributes the first content and the first non-empty http-equiv count.
std::string meta_tag_refresh(std::string_view tag) {
  std::string name, value, equiv, content;
  // A flag of its own, since an empty content attribute also counts as the first and shuts out a
  // later one.
  bool has_content = false;
  for (size_t at = 0; next_attribute(tag, &at, &name, &value);) {
    if (name == "http-equiv" && equiv.empty()) equiv = lower_cased(value);
    if (name == "content" && !has_content) {
      content = value;
      has_content = true;
    }
  }
  if (equiv != "refresh" || !has_content) return "";
  return refresh_url(with_amp_decoded(content));
}

// The status code of "HTTP/x.y ddd ...", 0 for another line.
int status_of(std::string_view line) {
  if (!starts_with(std::string(line.substr(0, 5)), "HTTP/")) return 0;
  size_t blank = line.find(' ');
  // Three digits must fit after the blank: in "HTTP/1.1 200" the blank is at 8, so the line needs
  // at least 12 bytes.
  if (blank == std::string_view::npos || line.size() < blank + 4) return 0;
  int code = 0;
  for (size_t at = blank + 1; at < blank + 4; ++at) {
    if (line[at] < '0' || line[at] > '9') return 0;
    code = code * 10 + (line[at] - '0');
  }
  return code;
}

// The header of the answer at the start of `response`, and where its body
// starts; false without a header end.
bool split_answer(std::string_view response, std::string_view* header, size_t* body_start) {
  size_t crlf = response.find("\r\n\r\n"), lf = response.find("\n\n");
  if (crlf == std::string_view::npos && lf == std::string_view::npos) return false;
  // The earlier of the two header ends counts, so an empty line inside the body is not taken for
  // the end of the header.
  bool lf_first = lf != std::string_view::npos && (crlf == std::string_view::npos || lf < crlf);
  size_t end = lf_first ? lf : crlf;
  *header = response.substr(0, end);
  *body_start = end + (lf_first ? 2 : 4);
  return true;
}

// The value of header `name` (with its colon) among `header`'s
// lines; the last such line wins. False when there is none.
bool header_field(std::string_view header, std::string_view name, std::string* value) {
  bool found = false;
  for (size_t start = 0; start < header.size();) {
    // The last line has no newline; min turns npos into the header's size, and start then moves
    // past it and ends the loop.
    size_t end = std::min(header.find('\n', start), header.size());
    std::string_view line = header.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (starts_with_ignoring_case(line, name)) {
      *value = trimmed(std::string(line.substr(name.size())));
      found = true;
    }
    start = end + 1;
  }
  return found;
}

// The limit of kRefreshSearchLength counts decoded bytes: chunk size lines take up room in the
// input but not in the searched text.
std::string decoded_body_start(std::string_view header, std::string_view body) {
  std::string coding;
  body = body.substr(0, std::min(body.size(), kRefreshResponseStart));
  if (!header_field(header, "transfer-encoding:", &coding) || !names_chunked(coding)) {
    return std::string(body.substr(0, kRefreshSearchLength));
  }
  ChunkedBody chunks;
  std::string decoded;
  chunks.feed(body, &decoded);
  return decoded.substr(0, kRefreshSearchLength);
}

}  // namespace

std::string refresh_url(std::string_view value) {
  size_t at = skip_blanks(value, 0);
  size_t time_start = at;
  while (at < value.size() && ((value[at] >= '0' && value[at] <= '9') || value[at] == '.')) ++at;
  // A value must begin with a time, so "url=/f.zip" alone names no URL.
  if (at == time_start) return "";
  at = skip_blanks(value, at);
  // The separator is optional: "5 /x" gives "/x" as "5;/x" does.
  if (at < value.size() && (value[at] == ';' || value[at] == ',')) at = skip_blanks(value, at + 1);
  if (starts_with_ignoring_case(value.substr(at), "url")) {
    size_t after = skip_blanks(value, at + 3);
    // Without "=" the letters belong to the URL itself: "0;urls/x" gives "urls/x".
    if (after < value.size() && value[after] == '=') at = skip_blanks(value, after + 1);
  }
  std::string_view url = value.substr(at);
  if (!url.empty() && (url.front() == '"' || url.front() == '\'')) {
    char quote = url.front();
    url.remove_prefix(1);
    // Text after the closing quote is dropped; with no closing quote find gives npos and substr
    // keeps everything.
    url = url.substr(0, url.find(quote));
  }
  return trimmed(std::string(url));
}

std::string meta_refresh_url(std::string_view html) {
  for (size_t at = 0; at < html.size();) {
    size_t open = html.find('<', at);
    if (open == std::string_view::npos) return "";
    if (html.compare(open, 4, "<!--") == 0) {
      size_t close = html.find("-->", open + 4);
      // An unclosed comment hides all that follows it.
      if (close == std::string_view::npos) return "";
      at = close + 3;
      continue;
    }
    // Set before the tests below, so that each continue resumes behind this "<" and the loop moves
    // on.
    at = open + 1;
    // "<meta" takes 5 bytes, and the byte after it must be a blank or a slash, which keeps
    // "<metadata" out.
    if (!starts_with_ignoring_case(html.substr(open + 1), "meta") || open + 5 >= html.size() ||
        !(is_blank(html[open + 5]) || html[open + 5] == '/')) {
      continue;
    }
    size_t close = std::min(html.find('>', open), html.size());
    std::string url = meta_tag_refresh(html.substr(open + 5, close - open - 5));
    // A meta refresh that names no URL, such as content="30", does not end the search; a later tag
    // may still name one.
    if (!url.empty()) return url;
    at = close;
  }
  return "";
}

std::string refresh_target_of_response(std::string_view response) {
  std::string_view header;
  size_t body_start = 0;
  // Every pass moves on by a whole header, so the start's end ends the loop.
  while (split_answer(response, &header, &body_start)) {
    int status = status_of(header.substr(0, header.find('\n')));
    if (status >= 100 && status <= 199) {
      response.remove_prefix(body_start);
      continue;
    }
    std::string type;
    if (status < 200 || status > 299 || !header_field(header, "content-type:", &type) ||
        !starts_with_ignoring_case(type, "text/html")) {
      return "";
    }
    std::string value;
    // A Refresh header holding only a time falls through to the meta tag.
    if (header_field(header, "refresh:", &value) && !refresh_url(value).empty()) {
      return refresh_url(value);
    }
    return meta_refresh_url(decoded_body_start(header, response.substr(body_start)));
  }
  return "";
}

}  // namespace common
