// reply -- server replies of the FTP control connection, taken line by
// line, and the data ports that passive-mode replies name.
#include "ftp/reply.h"

#include <vector>

namespace ftp {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The code of a line that starts with three digits followed by the end, a
// blank or a hyphen; 0 for any other line.
int code_of(const std::string& line, bool* continues) {
  if (line.size() < 3 || !is_digit(line[0]) || !is_digit(line[1]) || !is_digit(line[2])) return 0;
  if (line.size() > 3 && line[3] != ' ' && line[3] != '-') return 0;
  *continues = line.size() > 3 && line[3] == '-';
  return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

// Reads a decimal number of at most `max_digits` digits at `*at`, moving past it.
bool read_decimal(const std::string& text, size_t* at, int max_digits, unsigned* value) {
  size_t start = *at;
  *value = 0;
  while (*at < text.size() && is_digit(text[*at]) && *at - start < size_t(max_digits)) {
    *value = *value * 10 + unsigned(text[*at] - '0');
    ++*at;
  }
  return *at > start && (*at == text.size() || !is_digit(text[*at]));
}

bool six_numbers_at(const std::string& text, size_t at, std::vector<unsigned>* numbers) {
  numbers->clear();
  for (int i = 0; i < 6; ++i) {
    if (i > 0) {
      if (at >= text.size() || text[at] != ',') return false;
      ++at;
    }
    unsigned value;
    if (!read_decimal(text, &at, 3, &value) || value > 255) return false;
    numbers->push_back(value);
  }
  return true;
}

// The bytes of a line of `size` bytes up to its line end, a CR before it not counted.
size_t without_final_cr(const std::string& text, size_t size) {
  return size > 0 && text[size - 1] == '\r' ? size - 1 : size;
}

}  // namespace

bool is_reply_line(const std::string& line) {
  bool continues;
  return code_of(line, &continues) != 0;
}

ReplyLine take_reply_line(std::string* pending, bool closed, size_t longest, std::string* line) {
  size_t end = pending->find('\n');
  bool complete = end != std::string::npos || (closed && !pending->empty());
  if (end == std::string::npos) end = pending->size();
  size_t length = without_final_cr(*pending, end);
  if (length > longest) return ReplyLine::too_long;
  if (!complete) return ReplyLine::incomplete;
  line->assign(*pending, 0, length);
  pending->erase(0, end < pending->size() ? end + 1 : end);
  return ReplyLine::taken;
}

bool ReplyCollector::add_line(const std::string& line) {
  last_line_ = line;
  bool continues = false;
  int code = code_of(line, &continues);
  if (code_ == 0) {
    // Lines before the first coded one are not a reply; a server sending
    // them is answered by waiting for one.
    code_ = code;
    continues_ = continues;
    return code_ != 0 && !continues_;
  }
  if (continues_ && code == code_ && !continues) continues_ = false;
  return !continues_;
}

bool extended_passive_port(const std::string& reply_line, uint16_t* port) {
  size_t open = reply_line.find('(');
  if (open == std::string::npos || open + 4 >= reply_line.size()) return false;
  char delimiter = reply_line[open + 1];
  if (delimiter < 33 || delimiter > 126 || is_digit(delimiter)) return false;
  if (reply_line[open + 2] != delimiter || reply_line[open + 3] != delimiter) return false;
  size_t at = open + 4;
  unsigned value;
  if (!read_decimal(reply_line, &at, 5, &value) || value == 0 || value > 65535) return false;
  if (reply_line.compare(at, 2, std::string{delimiter, ')'}) != 0) return false;
  *port = static_cast<uint16_t>(value);
  return true;
}

bool passive_port(const std::string& reply_line, uint16_t* port) {
  std::vector<unsigned> numbers;
  for (size_t at = 4; at < reply_line.size(); ++at) {
    if (!is_digit(reply_line[at]) || is_digit(reply_line[at - 1])) continue;
    if (!six_numbers_at(reply_line, at, &numbers)) continue;
    unsigned value = numbers[4] * 256 + numbers[5];
    if (value == 0) return false;
    *port = static_cast<uint16_t>(value);
    return true;
  }
  return false;
}

}  // namespace ftp
