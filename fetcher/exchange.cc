// exchange -- one HTTP/1.0 request and its response into pagefetch.dummys.
#include "fetcher/exchange.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/file_table.h"
#include "common/number_text.h"
#include "fetcher/fetch_limits.h"
#include "fetcher/host_port.h"
#include "fetcher/request_text.h"
#include "fetcher/response_processing.h"
#include "platform/console.h"
#include "platform/network.h"

namespace fetcher {

namespace {

using common::kConsole;
using Clock = std::chrono::steady_clock;

constexpr size_t kReceiveChunk = 8192;
// In loud mode every receive is a step line that shows its size; quiet mode
// shows none, so there larger receives change nothing but the number of
// system calls a big download takes.
constexpr size_t kQuietReceiveChunk = 256 * 1024;

bool report_failure(const FetchRun& run, const std::string& first_line,
                    const std::string& error_line) {
  common::print_line(kConsole, first_line);
  common::print_line(kConsole, error_line);
  platform::timed_wait(run.quiet ? 6000 : 60000);
  return false;
}

std::string error_line(int error_number, const std::string& call) {
  return "Error:" + common::printed_integer(error_number) + " Calling: " + call;
}

// Only names made of printable ASCII are looked up, so nothing that reaches
// the Host line can carry a line end.
bool is_plain_host_name(const std::string& name) {
  for (char c : name) {
    if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127) return false;
  }
  return true;
}

// The four address bytes, first octet lowest, as a signed 32-bit number.
int32_t address_as_logged(uint32_t network_order_address) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&network_order_address);
  uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t{bytes[3]} << 24);
  return static_cast<int32_t>(value);
}

bool report_connect_failure(const FetchRun& run, const platform::ConnectFailure& failure) {
  const char* socket_problem = "Socket error. Connection to internet has a problem.";
  switch (failure.step) {
    case platform::ConnectStep::socket:
      return report_failure(run, socket_problem, error_line(failure.error_number, "socket()"));
    case platform::ConnectStep::connect:
      return report_failure(run, socket_problem, error_line(failure.error_number, "connect()"));
    case platform::ConnectStep::secure:
      return report_failure(run, "Secure connection failed.",
                            "Error: " + failure.reason + " Calling: SSL_connect()");
  }
  return false;
}

bool connect_to_host(FetchRun& run) {
  const UrlParts& url = run.target.url;
  HostPort host = split_host_port(url.host, url.secure);
  uint32_t address = is_plain_host_name(host.name) ? platform::resolve_ipv4(host.name) : 0;
  if (!run.quiet) {
    common::print_line(kConsole, "Internal Log:");
    common::print_line(kConsole, "IP: " + common::printed_integer(address_as_logged(address)));
    common::print_empty_line(kConsole);
  }
  if (address == 0) {
    return report_failure(run, "No connection to host available.",
                          "Error: ResolveHost: '" + url.host + "'.");
  }
  platform::ConnectRequest request;
  request.address = address;
  request.port = host.port;
  request.secure = url.secure;
  request.server_name = host.name;
  request.connect_timeout_ms = connect_timeout_ms();
  request.idle_timeout_ms = idle_timeout_ms();
  platform::ConnectFailure failure;
  run.connection = platform::connect_stream(request, &failure);
  return run.connection != nullptr || report_connect_failure(run, failure);
}

bool send_request(FetchRun& run) {
  const UrlParts& url = run.target.url;
  std::string request = request_head(run.method, url.host, url.path, kVersion);
  if (!run.quiet) {
    common::print_line(kConsole, "Contact log:");
    common::print_line(kConsole, request);
  }
  int error_number = 0;
  if (run.connection->send_all(request + "\r\n", &error_number)) return true;
  run.connection.reset();
  return report_failure(run, "Send problem.", error_line(error_number, "send()"));
}

// The end of a download that a limit cut short, told in both modes like a
// failure report, so that a size measured from it is not taken on trust.
void report_cut_off(const std::string& limit) {
  common::print_line(kConsole, "Download ended at the " + limit + ".");
}

void print_step(int64_t step, int64_t got, uint64_t total) {
  common::print_line(kConsole, common::printed_integer(step) +
                                   ". step: " + common::printed_integer(got) + " of " +
                                   common::printed_integer(static_cast<int64_t>(total)));
}

// Milliseconds until `deadline`, rounded up so a wait that long reaches it.
int64_t milliseconds_until(Clock::time_point deadline) {
  auto left = deadline - Clock::now() + std::chrono::microseconds(999);
  return std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
}

// A response that could not be stored: no response file of an earlier fetch
// may stay to be measured in its place.
bool report_unreceived(int receive_file) {
  common::delete_file(kResponseFileName);
  return report_unwritten_file(receive_file, kReceiveFileName);
}

// A closed connection, a receive error, the idle limit, the size limit and
// the fetch time limit all end the download alike; what came so far is the
// response. Without the last two a server that never stops sending would
// fill the disk.
bool receive_response(FetchRun& run, Clock::time_point deadline) {
  int file = common::free_file_number();
  common::delete_file(kReceiveFileName);
  if (!common::create_file(kReceiveFileName, file)) return report_unreceived(file);
  if (!run.quiet) common::print_line(kConsole, "Download log:");
  run.received_total = 0;
  const uint64_t size_limit = max_response_bytes();
  const std::string time_limit =
      "time limit (" + common::printed_unsigned(static_cast<uint64_t>(fetch_timeout_ms())) + " ms)";
  const int idle_limit = idle_timeout_ms();
  int64_t steps = 0;
  std::vector<char> buffer(run.quiet ? kQuietReceiveChunk : kReceiveChunk);
  while (true) {
    int64_t left = milliseconds_until(deadline);
    if (left <= 0) {
      report_cut_off(time_limit);
      break;
    }
    if (left < idle_limit) run.connection->set_wait_limit(static_cast<int>(left));
    int64_t got = run.connection->receive(buffer.data(), buffer.size());
    if (got <= 0) {
      if (got < 0 && Clock::now() >= deadline) report_cut_off(time_limit);
      break;
    }
    uint64_t kept = std::min(static_cast<uint64_t>(got), size_limit - run.received_total);
    common::binary_write(file, run.received_total + 1,
                         std::string(buffer.data(), static_cast<size_t>(kept)));
    if (common::write_failed(file)) return report_unreceived(file);
    run.received_total += kept;
    if (kept > 0 && !run.quiet) print_step(++steps, static_cast<int64_t>(kept), run.received_total);
    if (kept < static_cast<uint64_t>(got)) {
      report_cut_off("size limit (" + common::printed_unsigned(size_limit) + " bytes)");
      break;
    }
  }
  if (!run.quiet) {
    common::print_empty_line(kConsole);
    common::print_line(
        kConsole,
        "Laenge Download: " + common::printed_unsigned(common::file_length(file)) + " Bytes.");
  }
  return common::close_file(file) || report_unreceived(0);
}

}  // namespace

bool run_exchange(FetchRun& run) {
  if (!platform::start_network()) {
    return report_failure(run, "No connection to internet.", "Error: WSAStartup");
  }
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(fetch_timeout_ms());
  if (!connect_to_host(run) || !send_request(run)) return false;
  return receive_response(run, deadline);
}

bool report_unwritten_file(int number, const std::string& name) {
  common::abandon_file(number);
  common::delete_file(name);
  common::print_line(kConsole, "Error: the file " + name + " could not be written.");
  return false;
}

}  // namespace fetcher
