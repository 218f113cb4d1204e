// temporaries -- the temporary files of a run, known so a signal can remove them.
#include "platform/temporaries.h"

#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace platform {

namespace {

// Fixed storage, since a signal handler may read it at any moment: an entry's
// path is complete before its flag says it is in use.
constexpr int kEntries = 64;

struct Entry {
  volatile sig_atomic_t in_use = 0;
  char path[PATH_MAX] = {};
};

Entry entries[kEntries];

}  // namespace

bool note_temporary(const std::string& path) {
  if (path.empty() || path.size() >= PATH_MAX) return false;
  for (Entry& entry : entries) {
    if (entry.in_use) continue;
    std::memcpy(entry.path, path.c_str(), path.size() + 1);
    entry.in_use = 1;
    return true;
  }
  return false;
}

void forget_temporary(const std::string& path) {
  for (Entry& entry : entries) {
    if (entry.in_use && path == entry.path) {
      entry.in_use = 0;
      return;
    }
  }
}

void forget_all_temporaries() {
  for (Entry& entry : entries) entry.in_use = 0;
}

void remove_temporaries_now() {
  for (Entry& entry : entries) {
    if (entry.in_use) {
      unlink(entry.path);
      entry.in_use = 0;
    }
  }
}

}  // namespace platform
