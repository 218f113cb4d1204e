// tls_library -- the TLS library, loaded when a secure connection first needs it.
#include "platform/tls_library.h"

#include <dlfcn.h>
#include <openssl/opensslv.h>

namespace platform {

namespace {

#define PLATFORM_TLS_TEXT(x) #x
#define PLATFORM_TLS_SONAME(version) "libssl.so." PLATFORM_TLS_TEXT(version)
// The library the headers were built against; it brings its crypto library.
const char* const kLibraryName = PLATFORM_TLS_SONAME(OPENSSL_SHLIB_VERSION);

template <typename Function>
bool find(void* handle, const char* name, Function* function, std::string* error) {
  *function = reinterpret_cast<Function>(dlsym(handle, name));
  if (*function == nullptr) *error = std::string(kLibraryName) + ": no " + name;
  return *function != nullptr;
}

bool load(TlsLibrary* library, std::string* error) {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : kLibraryName;
    return false;
  }
#define PLATFORM_TLS_FIND(name) find(handle, #name, &library->name, error)&&
  return PLATFORM_TLS_FUNCTIONS(PLATFORM_TLS_FIND) true;
#undef PLATFORM_TLS_FIND
}

}  // namespace

const TlsLibrary* tls_library(std::string* error) {
  static TlsLibrary library;
  static std::string load_error;
  static const bool loaded = load(&library, &load_error);
  if (!loaded && error != nullptr) *error = load_error;
  return loaded ? &library : nullptr;
}

}  // namespace platform
