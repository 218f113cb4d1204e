// fuzz_line_reading -- line reading of arbitrary file bytes.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/file_table.h"
#include "fuzz/fuzz_work_file.h"

namespace {

const std::string& work_file() {
  return fuzzing::work_file("page");
}

void read_all(size_t size, size_t limit) {
  if (!common::open_file(work_file(), common::OpenMode::input, 1)) abort();
  std::string line;
  size_t lines = 0, bytes = 0;
  while (!common::at_end(1)) {
    common::read_line(1, &line, limit);
    if (line.find('\n') != std::string::npos || line.size() > limit) abort();
    bytes += line.size();
    if (++lines > size + 1 || bytes > size) abort();  // every line consumes input
  }
  common::close_file(1);
}

// What a pass writes that takes unchanged lines in bulk and reads the others
// line by line, or (`in_bulk` false) reads every line; the two must agree.
std::string passed_through(const std::string& pattern, bool in_bulk) {
  if (!common::open_file(work_file(), common::OpenMode::input, 1)) abort();
  std::string written, line;
  std::string_view plain;
  while (!common::at_end(1)) {
    if (in_bulk && common::take_unchanged_lines(1, pattern, &plain) > 0) {
      written.append(plain);
      continue;
    }
    common::read_line(1, &line);
    written += line + "\r\n";
  }
  common::close_file(1);
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write_work_file(work_file(), data, size);
  read_all(size, SIZE_MAX);
  read_all(size, 600);
  // The first byte gives a pattern length, the bytes after it the pattern
  // (a pattern never holds an LF); the whole input is the file.
  if (size > 0) {
    std::string pattern(reinterpret_cast<const char*>(data) + 1,
                        std::min<size_t>(data[0] % 24, size - 1));
    for (char& c : pattern) c = c == '\n' ? 'a' : c;
    if (passed_through(pattern, true) != passed_through(pattern, false)) abort();
  }
  return 0;
}
