// fuzz_work_file -- the one file a fuzz target writes its input to.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzzing {

/// A path named `name` in a fresh directory of this process, made once.
inline const std::string& work_file(const char* name) {
  static const std::string path = [name] {
    char pattern[] = "/tmp/fuzz-work-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/" + name;
  }();
  return path;
}

/// Replaces the work file's content with the fuzzer's input.
inline void write_work_file(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace fuzzing
