// run_driver -- one whole sizetags run, from the banner to the page copy.
#pragma once

#include <string>

namespace annotator {

/// Annotates the page named by the joined arguments; always ends with 0.
int run_sizetags(const std::string& joined_arguments);

}  // namespace annotator
