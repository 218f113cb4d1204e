// exchange -- one HTTP/1.0 request and its response into pagefetch.dummys.
#include "fetcher/exchange.h"

#include <vector>

#include "common/file_table.h"
#include "common/number_text.h"
#include "fetcher/host_port.h"
#include "fetcher/request_text.h"
#include "fetcher/time_limits.h"
#include "platform/console.h"
#include "platform/network.h"

namespace fetcher {

namespace {

using common::kConsole;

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

// A closed connection, a receive error and the idle limit all end the
// download alike; what came so far is the response.
void receive_response(FetchRun& run) {
  int file = common::free_file_number();
  common::delete_file(kReceiveFileName);
  common::open_file(kReceiveFileName, common::OpenMode::read_write, file);
  if (!run.quiet) common::print_line(kConsole, "Download log:");
  run.received_total = 0;
  int64_t steps = 0;
  std::vector<char> buffer(run.quiet ? kQuietReceiveChunk : kReceiveChunk);
  while (true) {
    int64_t got = run.connection->receive(buffer.data(), buffer.size());
    if (got <= 0) break;
    common::binary_write(file, run.received_total + 1,
                         std::string(buffer.data(), static_cast<size_t>(got)));
    run.received_total += static_cast<uint64_t>(got);
    ++steps;
    if (!run.quiet) {
      common::print_line(
          kConsole, common::printed_integer(steps) + ". step: " + common::printed_integer(got) +
                        " of " + common::printed_integer(static_cast<int64_t>(run.received_total)));
    }
  }
  if (!run.quiet) {
    common::print_empty_line(kConsole);
    common::print_line(
        kConsole,
        "Laenge Download: " + common::printed_unsigned(common::file_length(file)) + " Bytes.");
  }
  common::close_file(file);
}

}  // namespace

bool run_exchange(FetchRun& run) {
  if (!platform::start_network()) {
    return report_failure(run, "No connection to internet.", "Error: WSAStartup");
  }
  if (!connect_to_host(run) || !send_request(run)) return false;
  receive_response(run);
  return true;
}

}  // namespace fetcher
