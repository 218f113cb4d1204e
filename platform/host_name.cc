// host_name -- a host name as the resolver and the Host header need it.
#include "platform/host_name.h"

#include <idn2.h>

#include <cstdlib>

namespace platform {

namespace {

bool all_ascii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool converted(const std::string& host, int flags, std::string* ascii) {
  char* output = nullptr;
  if (idn2_to_ascii_8z(host.c_str(), &output, flags) != IDN2_OK) return false;
  *ascii = output;
  idn2_free(output);
  return true;
}

}  // namespace

std::string ascii_host_name(const std::string& host) {
  // ASCII names pass untouched, so what works today is asked for as today.
  if (all_ascii(host) || host.find('\0') != std::string::npos) return host;
  std::string ascii;
  // Browsers and curl try the strict form first; a few names of the older
  // rules (IDNA2003) have only the transitional one.
  if (converted(host, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL, &ascii)) return ascii;
  if (converted(host, IDN2_NFC_INPUT | IDN2_TRANSITIONAL, &ascii)) return ascii;
  return host;
}

}  // namespace platform
