// fuzz_redirect_target -- the target split, the host and port, and where a
// Location value leads, on an arbitrary command line and Location value.
//
// The input is the argument text, a NUL byte and the Location value; the
// steps are those of a fetch that follows a redirection.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/url_cleaning.h"
#include "fetcher/host_port.h"
#include "fetcher/redirect_target.h"
#include "fetcher/request_text.h"
#include "fetcher/target_split.h"

namespace {

using fetcher::UrlParts;

bool starts_with(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// The parts put together give the URL text again; the host and port split
// keeps the name as written.
void check_parts(const UrlParts& parts) {
  // The host ends where a browser ends it, and holds no user.
  if (parts.host.find_first_of("/?#\\@") != std::string::npos) abort();
  bool has_path = parts.url_text.size() > parts.host.size();
  if (parts.url_text != parts.host + (has_path ? "/" + parts.path : "")) abort();
  fetcher::HostPort host = fetcher::split_host_port(parts.host, parts.secure);
  if (host.port == 0) abort();
  // A bracketed address keeps its name inside the brackets.
  std::string written = !parts.host.empty() && parts.host[0] == '[' && host.name != parts.host
                            ? "[" + host.name + "]"
                            : host.name;
  if (written != parts.host && parts.host != written + ":" + std::to_string(host.port) &&
      !starts_with(parts.host, written + ":0")) {
    abort();
  }
}

// The request line holds the method, the target and the version, whatever
// the path; a host that could be looked up adds no line of its own.
void check_request(const UrlParts& parts) {
  std::string head =
      fetcher::request_head(fetcher::RequestMethod::get, parts.host, parts.path, "1.32");
  std::string line = head.substr(0, head.find("\r\n"));
  if (!starts_with(line, "GET /") || line.size() < 14 ||
      line.compare(line.size() - 9, 9, " HTTP/1.0") != 0) {
    abort();
  }
  for (size_t i = 0; i < line.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte < 32 || byte >= 127 || (byte == ' ' && i != 3 && i != line.size() - 9)) abort();
  }
  bool plain_host = true;
  for (char c : parts.host) plain_host = plain_host && c > 32 && c < 127;
  size_t line_ends = 0;
  for (size_t at = head.find_first_of("\r\n"); at != std::string::npos;
       at = head.find_first_of("\r\n", at + 2)) {
    if (head.compare(at, 2, "\r\n") != 0 && plain_host) abort();
    ++line_ends;
  }
  if (plain_host && line_ends != 4) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string argument_text = input.substr(0, split);
  std::string location = split == std::string::npos ? "" : input.substr(split + 1);

  fetcher::TargetSplit first = fetcher::split_target(argument_text);
  const std::string& name = first.target_file_name;
  if (name.empty() || name.front() == ' ' || name.back() == ' ') abort();
  if (first.url.url_text.find(' ') != std::string::npos) abort();
  check_parts(first.url);
  check_request(first.url);

  std::string value = fetcher::without_default_port(location);
  if (value != location &&
      (value.size() + 3 != location.size() || location.find(":80") == std::string::npos)) {
    abort();
  }
  std::string url = fetcher::redirected_url(value, first.url);
  if (url.find('#') != std::string::npos) abort();  // a fragment is never requested
  UrlParts next = fetcher::split_url(url);
  // The URL text is the cleaned address without its user and password.
  size_t slashes = url.find("//");
  std::string cleaned =
      common::cleaned_address(slashes == std::string::npos ? url : url.substr(slashes + 2));
  size_t user_end = common::user_info_end(std::string_view(cleaned).substr(0, cleaned.find('/')));
  if (next.url_text != cleaned.substr(user_end)) abort();
  check_parts(next);
  check_request(next);
  return 0;
}
