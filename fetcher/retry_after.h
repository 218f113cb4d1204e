// retry_after -- when a server that is busy asks to be asked again.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace fetcher {

/// The longest wait a run makes for a busy server before it asks again.
constexpr int64_t kLongestRetryWaitMs = 10000;

/// The milliseconds a response header (its lines, CR LF or LF ended) asks
/// the client to wait before it asks again: a 429 or 503 answer with a
/// Retry-After of whole seconds, or of an HTTP date (IMF fixdate, RFC 850 or
/// asctime form), counted from `now`; a date already past asks for 0.
/// Nothing for another status or a value of another form.
std::optional<int64_t> retry_delay_ms(const std::string& header,
                                      std::chrono::system_clock::time_point now);

/// True for a 429 or 503 answer whose header has no Retry-After line: a
/// server that limits its visitors without saying for how long.
bool busy_without_retry_after(const std::string& header);

/// The seconds since 1970 that an HTTP date names, or nothing.
std::optional<int64_t> http_date_seconds(const std::string& date);

}  // namespace fetcher
