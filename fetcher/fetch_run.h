// fetch_run -- what one pagefetch run holds from its start to its end.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "fetcher/redirect_target.h"
#include "fetcher/target_split.h"
#include "platform/connection.h"

namespace fetcher {

constexpr const char* kVersion = "1.32";

enum class RequestMethod { head, get };

struct FetchRun {
  std::string joined_arguments;
  std::string argument_text;
  RequestMethod method = RequestMethod::get;
  bool quiet = false;
  TargetSplit target;  // of the current fetch
  // The user and password of the command line's URL, and the host (name and
  // port) they are for: a redirection elsewhere never takes them along.
  std::string user_info, user_info_host;

  // Redirection state; a non-empty Location value means the current fetch
  // follows a redirection, and it is resolved against the URL whose response
  // carried it.
  std::string location_value;
  int redirection_count = 0;
  UrlParts redirect_base;

  // The end of the whole run, its redirections included; set once at its start.
  std::chrono::steady_clock::time_point deadline;
  bool out_of_time = false;  // the last download ended at that deadline
  bool retried = false;      // a busy server's wait was passed on to sizetags
  // Why the fetch got no answer, once a network failure has ended it.
  std::string failure_kind, failure_reason;

  std::unique_ptr<platform::Connection> connection;
  uint64_t received_total = 0;
  int response_file = 0;
  int target_file = 0;
};

}  // namespace fetcher
