// host_lookups -- each host of the page looked up once a run, and its
// addresses handed to every pagefetch run for it.
//
// A system without a caching resolver asks its name server again for every
// run of pagefetch; one lookup a host saves a round trip or two a link.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network.h"

namespace annotator {

/// The name pagefetch looks up for its argument `argument` (its "==="
/// marker, if any, left out): the host of the URL (after the first "//", up
/// to the next "/") without a valid port, in its ASCII form. Empty for an
/// address in brackets, which needs no lookup, and for a name not all of
/// printable ASCII, which pagefetch never looks up.
std::string looked_up_name(std::string_view argument);

class HostLookups {
 public:
  using Resolver = std::function<std::vector<platform::NetworkAddress>(const std::string&)>;
  explicit HostLookups(Resolver resolver) : resolver_(std::move(resolver)) {}

  /// The environment entry that hands the addresses of the host of the
  /// pagefetch argument `argument` on; empty when there are none to hand.
  /// The first ask for a host looks it up; asks for it meanwhile wait for
  /// that lookup, asks for other hosts do not.
  std::string entry_for(std::string_view argument);

 private:
  struct Host {
    std::mutex mutex;
    bool looked_up = false;
    std::string entry;
  };

  Resolver resolver_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Host>> hosts_;
};

/// The run's lookups, through the system's resolver with pagefetch's
/// connect limit; any thread may use them.
HostLookups& run_host_lookups();

}  // namespace annotator
