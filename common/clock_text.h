// clock_text -- the local date and time as the log writes them.
#pragma once

#include <string>

namespace common {

/// Local date as MM-DD-YYYY and local time as HH:MM:SS.
std::string date_text();
std::string time_text();

}  // namespace common
