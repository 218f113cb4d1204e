// run_values -- what one sizetags run holds from start to end.
#pragma once

#include <string>

#include "annotator/file_numbers.h"

namespace annotator {

struct RunValues {
  std::string quote = "\"";
  std::string page_name;
  std::string size_prefix;
  std::string size_suffix;
  std::string placeholder;
  bool any_absolute_link = false;  // some line of the page holds "://"
};

}  // namespace annotator
