// fuzz_line_reading -- line reading of arbitrary file bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::write_work_file(work_file(), data, size);
  read_all(size, SIZE_MAX);
  read_all(size, 600);
  return 0;
}
