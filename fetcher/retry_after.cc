// retry_after -- when a server that is busy asks to be asked again.
#include "fetcher/retry_after.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "common/text.h"
#include "fetcher/header_scan.h"

namespace fetcher {

namespace {

// Works out from a response header how long to wait before asking a busy server again. The header
// is first reduced to its status and Retry-After value; that value is then read as plain seconds
// or, failing that, as an HTTP date in one of three forms, measured against the time the caller
// passes in. A value that fits no form gives no delay rather than an error. Nothing is kept
// between calls.
constexpr int kTooManyRequests = 429;
constexpr int kServiceUnavailable = 503;
// Far more seconds than any wait a run makes; a longer number is no delay.
constexpr size_t kLongestSeconds = 9;

// Takes digits alone: a sign, blank or point gives nothing. `longest` is an upper bound, not an
// exact width, and also keeps `value` from overflowing with the small limits used here.
std::optional<int64_t> whole_number(const std::string& text, size_t longest) {
  if (text.empty() || text.size() > longest) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The match is case-sensitive; 0 means no such month, which seconds_of turns into no date.
int month_number(const std::string& name) {
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int i = 0; i < 12; ++i) {
    if (name == kMonths[i]) return i + 1;
  }
  return 0;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t days_from_civil(int64_t year, int month, int day) {
  // Years are counted from March, so a leap day is the last day of its year and January and
  // February belong to the year before.
  year -= month <= 2;
  // Rounds down for a negative year too, so year_of_era stays within 0 to 399: year -1 gives era
  // -1 and year 399.
  int64_t era = (year >= 0 ? year : year - 399) / 400;
  int64_t year_of_era = year - era * 400;
  // The fraction gives the days before the month, counted from March: 0 for March, 31 for April,
  // 61 for May.
  int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years have 146097 days, and 719468 is the count for 1970-01-01, which so becomes day 0.
  // For 6 Nov 1994 the era is 4 and the day of it 144155: 584388 + 144155 - 719468 = 9075.
  return era * 146097 + day_of_era - 719468;
}

// "08:49:37" as seconds of the day.
std::optional<int64_t> time_of_day(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  auto hours = whole_number(text.substr(0, 2), 2);
  auto minutes = whole_number(text.substr(3, 2), 2);
  auto seconds = whole_number(text.substr(6, 2), 2);
  // Second 60 is let through for a leap second; "23:59:60" gives 86400, the start of the next day.
  if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 60)
    return std::nullopt;
  return *hours * 3600 + *minutes * 60 + *seconds;
}

std::optional<int64_t> seconds_of(int64_t year, const std::string& month_name, int64_t day,
                                  const std::string& clock) {
  int month = month_number(month_name);
  std::optional<int64_t> seconds = time_of_day(clock);
  if (month == 0 || day < 1 || day > 31 || !seconds) return std::nullopt;
  return days_from_civil(year, month, static_cast<int>(day)) * 86400 + *seconds;
}

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The value of the status line's code, 0 when it has none.
int status_of(const std::string& first_line) {
  if (!common::starts_with(first_line, "HTTP/")) return 0;
  size_t blank = first_line.find(' ');
  if (blank == std::string::npos) return 0;
  std::optional<int64_t> code = whole_number(first_line.substr(blank + 1, 3), 3);
  // substr may return fewer than three characters, so the length is checked as well: "HTTP/1.1 42"
  // has 11 characters where 12 are needed, and gives 0.
  return code && first_line.size() >= blank + 4 ? static_cast<int>(*code) : 0;
}

std::string trimmed_blanks(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

// The number of words tells the three date forms apart. Splitting at white space lets the double
// blank before a one-digit day pass. The weekday is not compared with the date.
std::optional<int64_t> http_date_seconds(const std::string& date) {
  std::vector<std::string> words = words_of(date);
  // "Sun, 06 Nov 1994 08:49:37 GMT"
  if (words.size() == 6 && words[0].size() == 4 && words[0][3] == ',' && words[5] == "GMT") {
    auto day = whole_number(words[1], 2);
    auto year = whole_number(words[3], 4);
    // whole_number only caps the length, so the size test is what demands exactly four digits.
    if (!day || !year || words[3].size() != 4) return std::nullopt;
    return seconds_of(*year, words[2], *day, words[4]);
  }
  // "Sunday, 06-Nov-94 08:49:37 GMT": a two-digit year of this century or the last
  if (words.size() == 4 && words[0].back() == ',' && words[3] == "GMT" && words[1].size() == 9 &&
      words[1][2] == '-' && words[1][6] == '-') {
    auto day = whole_number(words[1].substr(0, 2), 2);
    auto year = whole_number(words[1].substr(7, 2), 2);
    if (!day || !year) return std::nullopt;
    // 94 becomes 1994, 70 becomes 1970 and 69 becomes 2069.
    return seconds_of(*year + (*year < 70 ? 2000 : 1900), words[1].substr(3, 3), *day, words[2]);
  }
  // "Sun Nov  6 08:49:37 1994"
  if (words.size() == 5 && words[0].size() == 3) {
    auto day = whole_number(words[2], 2);
    auto year = whole_number(words[4], 4);
    if (!day || !year || words[4].size() != 4) return std::nullopt;
    return seconds_of(*year, words[1], *day, words[3]);
  }
  return std::nullopt;
}

namespace {

// The status of a response header and its last Retry-After value, if any.
struct BusyAnswer {
  int status = 0;
  std::optional<std::string> retry_after;
};

BusyAnswer read_busy_answer(const std::string& header) {
  BusyAnswer answer;
  size_t end = header.find_first_of("\r\n");
  answer.status = status_of(header.substr(0, end));
  while (end != std::string::npos) {
    // Skips the line breaks in one go, so lines ended by CR LF and by LF are read alike; `end`
    // still points at the first of them for the empty-line test below.
    size_t start = header.find_first_not_of("\r\n", end);
    if (start == std::string::npos) break;
    // An empty line ends the header.
    if (header.compare(end, 4, "\r\n\r\n") == 0 || header.compare(end, 2, "\n\n") == 0) break;
    end = header.find_first_of("\r\n", start);
    std::string line = header.substr(start, end == std::string::npos ? end : end - start);
    std::string value;
    if (header_value(line, "retry-after", &value)) answer.retry_after = trimmed_blanks(value);
  }
  return answer;
}

bool is_busy(int status) {
  return status == kTooManyRequests || status == kServiceUnavailable;
}

}  // namespace

std::optional<int64_t> retry_delay_ms(const std::string& header,
                                      std::chrono::system_clock::time_point now) {
  BusyAnswer answer = read_busy_answer(header);
  if (!is_busy(answer.status) || !answer.retry_after) return std::nullopt;
  const std::string& retry_after = *answer.retry_after;
  // Seconds are tried before a date: "120" gives 120000. A number of ten digits falls through to
  // the date forms, fits none and gives no delay.
  if (std::optional<int64_t> seconds = whole_number(retry_after, kLongestSeconds))
    return *seconds * 1000;
  std::optional<int64_t> date = http_date_seconds(retry_after);
  if (!date) return std::nullopt;
  auto since_1970 = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  int64_t delay = *date * 1000 - since_1970.count();
  // A date already past gives 0, ask at once, which differs from the empty result for no usable
  // value.
  return delay > 0 ? delay : 0;
}

// Separates one case that retry_delay_ms reports as empty: a busy answer naming no time at all.
// With a Retry-After value that cannot be read, this is false and retry_delay_ms is still empty.
bool busy_without_retry_after(const std::string& header) {
  BusyAnswer answer = read_busy_answer(header);
  return is_busy(answer.status) && !answer.retry_after;
}

}  // namespace fetcher
