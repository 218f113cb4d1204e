// joined_arguments -- the command line as one text, as the programs read it.
#include "common/joined_arguments.h"

namespace common {

std::string joined_arguments(int argc, char** argv) {
  std::string joined;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) joined += ' ';
    joined += argv[i];
  }
  return joined;
}

}  // namespace common
