// host_name -- a host name as the resolver and the Host header need it.
#include "platform/host_name.h"

#include <dlfcn.h>
#include <idn2.h>

#include <cstdlib>

namespace platform {

namespace {

// Loaded when the first name that is not ASCII needs it, as the TLS library
// is: every run of a program that never meets one starts without it.
const char* const kLibraryName = "libidn2.so.0";

struct IdnLibrary {
  decltype(&idn2_to_ascii_8z) to_ascii = nullptr;
  decltype(&idn2_free) free = nullptr;
};

IdnLibrary load() {
  IdnLibrary library;
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return library;
  library.to_ascii =
      reinterpret_cast<decltype(library.to_ascii)>(dlsym(handle, "idn2_to_ascii_8z"));
  library.free = reinterpret_cast<decltype(library.free)>(dlsym(handle, "idn2_free"));
  if (library.to_ascii == nullptr || library.free == nullptr) library = IdnLibrary();
  return library;
}

const IdnLibrary& idn_library() {
  static const IdnLibrary library = load();
  return library;
}

bool all_ascii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool converted(const std::string& host, int flags, std::string* ascii) {
  const IdnLibrary& library = idn_library();
  if (library.to_ascii == nullptr) return false;
  char* output = nullptr;
  if (library.to_ascii(host.c_str(), &output, flags) != IDN2_OK) return false;
  *ascii = output;
  library.free(output);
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
