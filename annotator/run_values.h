// run_values -- what one sizetags run holds from start to end.
#pragma once

#include <string>

#include "annotator/file_numbers.h"
#include "annotator/page_encoding.h"

namespace annotator {

struct RunValues {
  std::string quote = "\"";
  std::string page_name;
  std::string size_prefix;
  std::string size_suffix;
  std::string placeholder;
  bool any_absolute_link = false;  // some line of the page holds "://", or a base is set
  // The absolute URL relative links are resolved against; empty for none.
  std::string base;
  // What its start declares, found once; link targets are requested by it.
  PageEncoding page_encoding = PageEncoding::undeclared;
};

}  // namespace annotator
