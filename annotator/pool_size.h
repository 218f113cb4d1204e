// pool_size -- how many links are measured at once, in all and to one host.
#pragma once

#include <cstddef>

namespace annotator {

struct PoolSize {
  bool total_set = false;  // SIZETAGS_PARALLEL gave the total
  int total = 64;          // the total it gave, else the least default one
  int per_host = 6;        // SIZETAGS_PER_HOST, else 6
  // FTP servers often allow few sessions from one address (two is common
  // at German hosting firms): SIZETAGS_PER_HOST, else 2.
  int ftp_per_host = 2;

  /// The most at once once `hosts` hosts of the page are known: the total
  /// set, else `per_host` links to each host, never fewer than the least
  /// default total nor more than the most the pool takes.
  int most_with(size_t hosts) const;
};

/// SIZETAGS_PARALLEL and SIZETAGS_PER_HOST (for every kind of server once
/// set) read from the environment; a
/// value that is no whole number above 0 is ignored, a larger one than the
/// most means the most (256 in all, 64 to one host).
PoolSize pool_size_from_environment();

}  // namespace annotator
