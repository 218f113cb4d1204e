// exchange -- one HTTP/1.0 request and its response into pagefetch.dummys.
#include "fetcher/exchange.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <vector>

#include "common/file_table.h"
#include "common/number_text.h"
#include "common/text.h"
#include "fetcher/basic_authorization.h"
#include "fetcher/fetch_limits.h"
#include "fetcher/host_port.h"
#include "fetcher/request_text.h"
#include "fetcher/response_bound.h"
#include "fetcher/unwritten_file.h"
#include "platform/console.h"
#include "platform/handed_addresses.h"
#include "platform/host_name.h"
#include "platform/network.h"

namespace fetcher {

namespace {

using common::kConsole;
using common::kResponseFileName;
using Clock = std::chrono::steady_clock;

constexpr size_t kReceiveChunk = 8192;
// In loud mode every receive is a step line that shows its size; quiet mode
// shows none, so there larger receives change nothing but the number of
// system calls a big download takes.
// They start small, since most answers are a header, and grow while every
// receive fills them; the buffer is not zero-filled, only written.
constexpr size_t kQuietReceiveChunk = 256 * 1024;
constexpr size_t kFirstQuietReceive = 16 * 1024;

// `kind` and `reason` are what sizetags is told (exchange_files.h).
bool report_failure(FetchRun& run, const std::string& kind, const std::string& reason,
                    const std::string& first_line, const std::string& error_line) {
  run.failure_kind = kind;
  run.failure_reason = reason;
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

// The IP line names an IPv4 address by its number, as it always has, so a
// name with addresses of both families logs its first IPv4 one; a name with
// IPv6 addresses only logs the first as text, and an unresolved one 0.
std::string logged_address(const std::vector<platform::NetworkAddress>& addresses) {
  for (const platform::NetworkAddress& address : addresses) {
    if (!address.ipv6) return common::printed_integer(address_as_logged(address.ipv4));
  }
  return addresses.empty() ? common::printed_integer(0) : addresses.front().text;
}

platform::Deadline earlier(platform::Deadline a, platform::Deadline b) {
  return a < b ? a : b;
}

std::string limit_text(const char* name, int64_t milliseconds) {
  return std::string(name) + " (" + common::printed_unsigned(static_cast<uint64_t>(milliseconds)) +
         " ms)";
}

std::string time_limit_text() {
  return limit_text("time limit", fetch_timeout_ms());
}

bool report_connect_failure(FetchRun& run, const platform::ConnectFailure& failure) {
  const char* socket_problem = "Socket error. Connection to internet has a problem.";
  // A server that never took the connection did not answer in time.
  bool timed_out = failure.error_number == platform::socket_error_number(ETIMEDOUT);
  std::string kind = timed_out ? "time" : "connect";
  std::string reason =
      timed_out ? limit_text("connect time limit", connect_timeout_ms()) : failure.reason;
  switch (failure.step) {
    case platform::ConnectStep::socket:
      return report_failure(run, kind, reason, socket_problem,
                            error_line(failure.error_number, "socket()"));
    case platform::ConnectStep::connect:
      return report_failure(run, kind, reason, socket_problem,
                            error_line(failure.error_number, "connect()"));
    case platform::ConnectStep::secure:
      return report_failure(run, "secure", failure.reason, "Secure connection failed.",
                            "Error: " + failure.reason + " Calling: SSL_connect()");
  }
  return false;
}

// A redirection whose response ended just before the run's deadline leaves
// no time to connect again.
bool report_run_out_of_time(FetchRun& run) {
  return report_failure(run, "time", time_limit_text(),
                        "Download ended at the " + time_limit_text() + ".",
                        error_line(platform::socket_error_number(ETIMEDOUT), "connect()"));
}

// A name with umlauts is looked up, and named to the server, in its ASCII
// form, as browsers do; the port and an address in brackets stay as written.
std::string ascii_host_text(const UrlParts& url) {
  if (common::starts_with(url.host, "[")) return url.host;
  HostPort host = split_host_port(url.host, url.secure);
  return platform::ascii_host_name(host.name) + url.host.substr(host.name.size());
}

bool connect_to_host(FetchRun& run) {
  const UrlParts& url = run.target.url;
  HostPort host = split_host_port(ascii_host_text(url), url.secure);
  // Resolution, the TCP connects and the TLS handshake share one deadline,
  // which never lies past the end of the whole run.
  platform::ConnectRequest request;
  request.connect_deadline =
      earlier(Clock::now() + std::chrono::milliseconds(connect_timeout_ms()), run.deadline);
  if (is_plain_host_name(host.name)) {
    request.addresses = platform::resolve_host_once_per_run(host.name, request.connect_deadline);
  }
  if (!run.quiet) {
    common::print_line(kConsole, "Internal Log:");
    common::print_line(kConsole, "IP: " + logged_address(request.addresses));
    common::print_empty_line(kConsole);
  }
  if (request.addresses.empty()) {
    return report_failure(run, "host", "unknown host", "No connection to host available.",
                          "Error: ResolveHost: '" + url.host + "'.");
  }
  request.port = host.port;
  request.secure = url.secure;
  request.server_name = host.name;
  platform::ConnectFailure failure;
  run.connection = platform::connect_stream(request, &failure);
  return run.connection != nullptr || report_connect_failure(run, failure);
}

// Milliseconds until `deadline`, rounded up so a wait that long reaches it.
int64_t milliseconds_until(Clock::time_point deadline) {
  auto left = deadline - Clock::now() + std::chrono::microseconds(999);
  return std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
}

// A send, like every receive, may wait no longer than the idle limit and
// never past the end of the run.
platform::Deadline wait_deadline(const FetchRun& run) {
  return earlier(Clock::now() + std::chrono::milliseconds(idle_timeout_ms()), run.deadline);
}

// A URL's own user and password, else those of the command line's URL
// while the fetch stays on its host, as browsers send them.
std::string authorization_of(const FetchRun& run) {
  const UrlParts& url = run.target.url;
  if (!url.user_info.empty()) return basic_authorization(url.user_info);
  if (run.user_info.empty() || host_key(url) != run.user_info_host) return "";
  return basic_authorization(run.user_info);
}

bool send_request(FetchRun& run) {
  const UrlParts& url = run.target.url;
  std::string authorization = authorization_of(run);
  std::string request =
      request_head(run.method, ascii_host_text(url), url.path, kVersion, authorization);
  if (!run.quiet) {
    // The contact log shows that a password went out, never the password.
    common::print_line(kConsole, "Contact log:");
    common::print_line(kConsole, request_head(run.method, ascii_host_text(url), url.path, kVersion,
                                              authorization.empty() ? "" : "Basic (hidden)"));
  }
  int error_number = 0;
  if (run.connection->send_all(request + "\r\n", wait_deadline(run), &error_number) ==
      platform::SocketResult::done) {
    return true;
  }
  run.connection.reset();
  return report_failure(run, "send", "the request could not be sent", "Send problem.",
                        error_line(error_number, "send()"));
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

void report_limit(PieceEnd end, uint64_t size_limit) {
  if (end == PieceEnd::size_limit) {
    report_cut_off("size limit (" + common::printed_unsigned(size_limit) + " bytes)");
  } else if (end == PieceEnd::header_limit) {
    report_cut_off("size limit (" + common::printed_unsigned(kHeaderLimit) + " bytes)");
  }
}

// A response that could not be stored: no response file of an earlier fetch
// may stay to be measured in its place.
bool report_unreceived(int receive_file) {
  common::delete_file(kResponseFileName);
  return report_unwritten_file(receive_file, kReceiveFileName);
}

// A server that took the request and sent nothing before a time limit gave
// no answer: a network failure, not an empty response.
bool report_silent_server(FetchRun& run, int receive_file, const std::string& limit) {
  common::close_file(receive_file);
  return report_failure(run, "time", limit, "No answer from the server within the " + limit + ".",
                        error_line(platform::socket_error_number(ETIMEDOUT), "recv()"));
}

// A closed connection, a receive error, the idle limit, the size limit, the
// header limit and the run's time limit all end the download alike; what
// came so far is the response. Without the limits a server that never stops
// sending would fill the disk. A HEAD answer ends with its header, and an
// answer that states its length with that many body bytes: some servers
// keep the connection open after it.
bool receive_response(FetchRun& run) {
  int file = common::free_file_number();
  common::delete_file(kReceiveFileName);
  if (!common::create_file(kReceiveFileName, file)) return report_unreceived(file);
  if (!run.quiet) common::print_line(kConsole, "Download log:");
  const uint64_t size_limit = max_response_bytes();
  ResponseBound bound(size_limit, run.method == RequestMethod::head);
  const std::string time_limit = time_limit_text();
  int64_t steps = 0;
  size_t buffer_size = run.quiet ? kFirstQuietReceive : kReceiveChunk;
  std::unique_ptr<char[]> buffer(new char[buffer_size]);
  while (true) {
    int64_t left = milliseconds_until(run.deadline);
    if (left <= 0) {
      if (bound.total() == 0) return report_silent_server(run, file, time_limit);
      run.out_of_time = true;
      report_cut_off(time_limit);
      break;
    }
    size_t got = 0;
    platform::SocketResult result =
        run.connection->receive(buffer.get(), buffer_size, wait_deadline(run), &got);
    if (result != platform::SocketResult::done) {
      bool at_deadline = result != platform::SocketResult::closed && Clock::now() >= run.deadline;
      if (result == platform::SocketResult::timed_out && bound.total() == 0) {
        return report_silent_server(
            run, file, at_deadline ? time_limit : limit_text("idle time limit", idle_timeout_ms()));
      }
      run.out_of_time = at_deadline;
      if (run.out_of_time) report_cut_off(time_limit);
      break;
    }
    KeptPiece kept = bound.take(buffer.get(), got);
    common::binary_write(file, bound.total() - kept.bytes + 1,
                         std::string(buffer.get(), static_cast<size_t>(kept.bytes)));
    if (common::write_failed(file)) return report_unreceived(file);
    if (kept.bytes > 0 && !run.quiet) {
      print_step(++steps, static_cast<int64_t>(kept.bytes), bound.total());
    }
    report_limit(kept.end, size_limit);
    if (kept.end != PieceEnd::more) break;
    if (run.quiet && static_cast<size_t>(got) == buffer_size && buffer_size < kQuietReceiveChunk) {
      buffer_size *= 4;
      buffer.reset(new char[buffer_size]);
    }
  }
  run.received_total = bound.total();
  if (!run.quiet) {
    common::print_empty_line(kConsole);
    common::print_line(
        kConsole,
        "Laenge Download: " + common::printed_unsigned(common::file_length(file)) + " Bytes.");
  }
  return common::close_file(file) || report_unreceived(0);
}

}  // namespace

std::string host_key(const UrlParts& url) {
  HostPort host = split_host_port(ascii_host_text(url), url.secure);
  return common::lower_cased(host.name) + ":" + std::to_string(host.port);
}

bool run_exchange(FetchRun& run) {
  if (!platform::start_network()) {
    return report_failure(run, "connect", "no network", "No connection to internet.",
                          "Error: WSAStartup");
  }
  if (Clock::now() >= run.deadline) return report_run_out_of_time(run);
  if (!connect_to_host(run) || !send_request(run)) return false;
  return receive_response(run);
}

}  // namespace fetcher
