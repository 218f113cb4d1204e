// no_locks_shim -- a file system that keeps no locks, for tests: preloaded,
// every flock fails as such a file system's does.
#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {
  errno = ENOLCK;
  return -1;
}
