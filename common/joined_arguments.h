// joined_arguments -- the command line as one text, as the programs read it.
#pragma once

#include <string>

namespace common {

/// All arguments after the program name joined with single blanks.
std::string joined_arguments(int argc, char** argv);

}  // namespace common
