// url_cleaning -- a web or FTP address as browsers read it before they ask.
#include "common/url_cleaning.h"

#include <algorithm>

#include "common/text.h"
#include "common/url_reference.h"

namespace common {

namespace {

// The longest way to write a dot segment, "%2e%2e".
constexpr size_t kLongestDotSegment = 6;

bool is_dot(std::string_view segment) {
  return segment == "." || (segment.size() == 3 && lower_cased(std::string(segment)) == "%2e");
}

bool is_double_dot(std::string_view segment) {
  if (segment.size() > kLongestDotSegment) return false;
  std::string lower = lower_cased(std::string(segment));
  return lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e";
}

// Whether cleaned_address changes `rest`: found without a copy, so a clean
// address of any length costs none.
bool needs_cleaning(std::string_view rest) {
  size_t host_end = rest.find_first_of("/?#\\");
  if (host_end == std::string_view::npos) return false;
  if (rest[host_end] != '/') return true;
  size_t path_end = std::min(rest.find_first_of("?#", host_end), rest.size());
  if (rest.find('#', path_end) != std::string_view::npos) return true;
  for (size_t start = host_end + 1; start <= path_end;) {
    size_t end = std::min(rest.find_first_of("/\\", start), path_end);
    if (end < path_end && rest[end] == '\\') return true;
    std::string_view segment = rest.substr(start, end - start);
    if (is_dot(segment) || is_double_dot(segment)) return true;
    start = end + 1;
  }
  return false;
}

// Escaped dots are dots to a browser: such a segment is written plainly, so
// the resolver removes it.
std::string with_plain_dot_segments(std::string_view path) {
  std::string plain;
  for (size_t start = 0; start <= path.size();) {
    size_t end = std::min(path.find('/', start), path.size());
    std::string_view segment = path.substr(start, end - start);
    if (start > 0) plain += '/';
    plain += is_dot(segment) ? "." : is_double_dot(segment) ? ".." : std::string(segment);
    start = end + 1;
  }
  return plain;
}

// A path that starts with "/": the same path with its dot segments
// removed, as the resolution of references removes them.
std::string without_dot_segments(std::string_view path) {
  const std::string base = "x://h";
  std::string url = base + with_plain_dot_segments(path);
  return resolved_reference(url, url).substr(base.size());
}

bool is_special_scheme(std::string_view url, size_t* rest_start) {
  for (const char* scheme : {"http://", "https://", "ftp://"}) {
    std::string_view prefix(scheme);
    if (url.size() >= prefix.size() &&
        lower_cased(std::string(url.substr(0, prefix.size()))) == prefix) {
      *rest_start = prefix.size();
      return true;
    }
  }
  return false;
}

}  // namespace

std::string cleaned_address(std::string_view after_scheme) {
  std::string_view rest = after_scheme.substr(0, after_scheme.find('#'));
  size_t host_end = std::min(rest.find_first_of("/?\\"), rest.size());
  std::string cleaned(rest.substr(0, host_end));
  rest.remove_prefix(host_end);
  size_t query = std::min(rest.find('?'), rest.size());
  std::string path(rest.substr(0, query));
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.empty()) {
    cleaned += without_dot_segments(path);
  } else if (query < rest.size()) {
    cleaned += '/';
  }
  cleaned += rest.substr(query);
  return cleaned;
}

std::string_view cleaned_url(std::string_view url, std::string* storage) {
  size_t rest_start = 0;
  if (!is_special_scheme(url, &rest_start)) return url;
  std::string_view rest = url.substr(rest_start);
  if (!needs_cleaning(rest)) return url;
  std::string cleaned = cleaned_address(rest);
  if (cleaned == rest) return url;
  std::string whole(url.substr(0, rest_start));
  whole += cleaned;
  *storage = std::move(whole);
  return *storage;
}

size_t user_info_end(std::string_view host_part) {
  size_t at = host_part.rfind('@');
  return at == std::string_view::npos ? 0 : at + 1;
}

}  // namespace common
