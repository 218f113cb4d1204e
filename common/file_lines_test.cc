// file_lines_test -- line reading through the folder seam reads as the file
// table does.
#include "common/file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_table.h"
#include "testing/memory_folder.h"
#include "testing/scoped_temp_dir.h"

namespace common {
namespace {

// Reads the same bytes once through the numbered file table and once through FileLines over a
// memory reader, and expects equal lists of lines. Both helpers ask for the end before each read,
// so an empty file gives no line.
std::vector<std::string> table_lines(const std::string& bytes, size_t limit) {
  testing_support::write_file("f", bytes);
  std::vector<std::string> lines;
  EXPECT_TRUE(open_file("f", OpenMode::input, 9));
  std::string line;
  while (!at_end(9)) {
    read_line(9, &line, limit);
    lines.push_back(line);
  }
  // Slot 9 must be free again, since open_file refuses a number in use and the next case takes it
  // too.
  close_file(9);
  return lines;
}

std::vector<std::string> seam_lines(const std::string& bytes, size_t limit) {
  testing_support::MemoryReader reader(bytes);
  FileLines file(reader);
  std::vector<std::string> lines;
  std::string line;
  while (!file.at_end()) {
    file.read_line(&line, limit);
    lines.push_back(line);
  }
  return lines;
}

TEST(FileLines, ReadsEveryFileAsTheFileTableDoes) {
  testing_support::ScopedTempDir dir;
  const std::string long_line(200000, 'x');
  const std::string cases[] = {
      "",
      "a\r\nb\r\nc",
      "a\r\nb\r\nc\r\n",
      "a\nb\n\nc\n",
      "cr\rinside\r\n",
      "cr at end\r",
      "two\r\r\n",
      "before\x1a after",
      "X\r\n\x1a",
      "\x1a",
      "a\r",
      "\r\n\r\n",
      long_line + "\r\nshort\r\n" + long_line,
  };
  for (const std::string& bytes : cases) {
    // At limit 1000 the 200000-byte line keeps its first 744 and last 256 bytes; SIZE_MAX never
    // clips. The line also outgrows the 64 KB buffers, so both readers must refill within it.
    for (size_t limit : {size_t{1000}, SIZE_MAX}) {
      EXPECT_EQ(seam_lines(bytes, limit), table_lines(bytes, limit))
          << bytes.substr(0, 40) << " limit " << limit;
    }
  }
}

}  // namespace
}  // namespace common
