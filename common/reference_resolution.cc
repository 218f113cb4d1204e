// reference_resolution -- a URL reference resolved against a base URL.
#include "common/reference_resolution.h"

#include <optional>
#include <vector>

namespace common {

namespace {

// A URL or reference cut into its five parts; an absent part differs from
// an empty one ("http://h" has no query, "http://h?" an empty one).
struct UriParts {
  std::optional<std::string> scheme, authority, query;
  std::string path;
};

bool is_scheme_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_scheme_char(char c) {
  return is_scheme_start(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

UriParts parsed(std::string text) {
  UriParts uri;
  text = text.substr(0, text.find('#'));
  if (size_t question = text.find('?'); question != std::string::npos) {
    uri.query = text.substr(question + 1);
    text.erase(question);
  }
  if (size_t length = scheme_length(text); length > 0) {
    uri.scheme = text.substr(0, length);
    text.erase(0, length + 1);
  }
  if (text.compare(0, 2, "//") == 0) {
    size_t end = text.find('/', 2);
    uri.authority = text.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    text.erase(0, end == std::string::npos ? text.size() : end);
  }
  uri.path = text;
  return uri;
}

// RFC 3986 5.2.4, on the path cut into segments: "." goes, ".." takes the
// segment before it along, and a last "." or ".." leaves the path ending in "/".
std::string without_dot_segments(const std::string& path) {
  bool absolute = !path.empty() && path[0] == '/';
  std::vector<std::string> kept;
  size_t start = absolute ? 1 : 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string segment = path.substr(start, end - start);
    bool last = end == path.size();
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
    } else if (segment != ".") {
      kept.push_back(segment);
    }
    if (last && (segment == "." || segment == "..")) kept.push_back("");
    start = end + 1;
  }
  std::string result = absolute ? "/" : "";
  for (size_t at = 0; at < kept.size(); ++at) result += (at > 0 ? "/" : "") + kept[at];
  return result;
}

// RFC 3986 5.2.3: a relative path goes after the base's last "/".
std::string merged(const UriParts& base, const std::string& path) {
  if (base.authority && base.path.empty()) return "/" + path;
  size_t slash = base.path.rfind('/');
  return slash == std::string::npos ? path : base.path.substr(0, slash + 1) + path;
}

UriParts resolved(const UriParts& base, const UriParts& ref) {
  if (ref.scheme || ref.authority) {
    UriParts target = ref;
    if (!ref.scheme) target.scheme = base.scheme;
    target.path = without_dot_segments(ref.path);
    return target;
  }
  UriParts target = base;
  if (ref.path.empty()) {
    if (ref.query) target.query = ref.query;
    return target;
  }
  target.path = without_dot_segments(ref.path[0] == '/' ? ref.path : merged(base, ref.path));
  target.query = ref.query;
  return target;
}

std::string recomposed(const UriParts& uri) {
  std::string text;
  if (uri.scheme) text += *uri.scheme + ":";
  if (uri.authority) text += "//" + *uri.authority;
  text += uri.path;
  if (uri.query) text += "?" + *uri.query;
  return text;
}

}  // namespace

size_t scheme_length(const std::string& text) {
  if (text.empty() || !is_scheme_start(text[0])) return 0;
  size_t at = 1;
  while (at < text.size() && is_scheme_char(text[at])) ++at;
  return at < text.size() && text[at] == ':' ? at : 0;
}

std::string resolved_reference(const std::string& base, const std::string& reference) {
  return recomposed(resolved(parsed(base), parsed(reference)));
}

}  // namespace common
