// child_paths -- a child's environment reads its paths from where the run began.
#include "platform/child_paths.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

enum class Form {
  one_path,     // the whole value is one path
  path_list,    // paths between colons
  loader_list,  // paths between colons, an empty one naming the current folder
  preload_list  // names between colons or blanks; only those with a slash are paths
};

struct PathVariable {
  const char* name;
  Form form;
};

constexpr PathVariable kPathVariables[] = {
    {"SSL_CERT_FILE", Form::one_path},   {"SSL_CERT_DIR", Form::path_list},
    {"OPENSSL_CONF", Form::one_path},    {"OPENSSL_CONF_INCLUDE", Form::one_path},
    {"OPENSSL_MODULES", Form::one_path}, {"OPENSSL_ENGINES", Form::one_path},
    {"HOSTALIASES", Form::one_path},     {"LD_LIBRARY_PATH", Form::loader_list},
    {"LD_PRELOAD", Form::preload_list},
};

std::string absolute(std::string_view path, const std::string& folder) {
  if (path.empty() || path[0] == '/') return std::string(path);
  return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + std::string(path);
}

std::string absolute_list(std::string_view value, const std::string& folder, Form form) {
  const char* separators = form == Form::preload_list ? ": " : ":";
  std::string result;
  size_t start = 0;
  while (true) {
    size_t end = value.find_first_of(separators, start);
    std::string_view item = value.substr(start, end == std::string_view::npos ? end : end - start);
    if (form == Form::loader_list && item.empty()) {
      result += folder;
    } else if (form == Form::preload_list && item.find('/') == std::string_view::npos) {
      result += item;
    } else {
      result += absolute(item, folder);
    }
    if (end == std::string_view::npos) return result;
    result += value[end];
    start = end + 1;
  }
}

}  // namespace

std::string with_absolute_paths(const std::string& entry, const std::string& start_folder) {
  size_t equals = entry.find('=');
  if (equals == std::string::npos || start_folder.empty()) return entry;
  std::string_view name(entry.data(), equals), value(entry.data() + equals + 1);
  for (const PathVariable& variable : kPathVariables) {
    if (name != variable.name) continue;
    // An empty value sets nothing; it stays empty.
    if (value.empty()) return entry;
    std::string made = variable.form == Form::one_path
                           ? absolute(value, start_folder)
                           : absolute_list(value, start_folder, variable.form);
    return std::string(name) + "=" + made;
  }
  return entry;
}

std::string start_folder() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return "";
  return buffer;
}

}  // namespace platform
