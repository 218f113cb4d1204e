// clock_text -- the local date and time as the log writes them.
#include "common/clock_text.h"

#include <ctime>

namespace common {

namespace {

std::string format_now(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, format, &local);
  return buffer;
}

}  // namespace

std::string date_text() {
  return format_now("%m-%d-%Y");
}

std::string time_text() {
  return format_now("%H:%M:%S");
}

}  // namespace common
