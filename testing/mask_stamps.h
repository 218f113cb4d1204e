// mask_stamps -- log lines with their date and time texts replaced by "D T".
#pragma once

#include <cctype>
#include <string>

namespace testing_support {

/// Replaces every "MM-DD-YYYY HH:MM:SS" in `log` by "D T".
inline std::string mask_stamps(const std::string& log) {
  const std::string shape = "00-00-0000 00:00:00";
  std::string masked;
  size_t i = 0;
  while (i < log.size()) {
    bool match = i + shape.size() <= log.size();
    for (size_t k = 0; match && k < shape.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(log[i + k]);
      match = shape[k] == '0' ? std::isdigit(c) != 0 : log[i + k] == shape[k];
    }
    if (match) {
      masked += "D T";
      i += shape.size();
    } else {
      masked += log[i++];
    }
  }
  return masked;
}

}  // namespace testing_support
