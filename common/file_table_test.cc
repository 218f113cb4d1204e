// file_table_test -- the numbered file table: reading, modes, fresh files.
#include "common/file_table.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/text_search.h"
#include "testing/scoped_temp_dir.h"

namespace common {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

// The lines of the file, as line reading gives them.
std::vector<std::string> all_lines(const std::string& name) {
  std::vector<std::string> lines;
  EXPECT_TRUE(open_file(name, OpenMode::input, 1));
  while (!at_end(1)) lines.push_back(read_line(1));
  close_file(1);
  return lines;
}

TEST(LineReading, EveryLineEndForm) {
  ScopedTempDir dir;
  using Lines = std::vector<std::string>;
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"a\nb\nc\n", {"a", "b", "c"}},
      {"a\r\n\r\nc", {"a", "", "c"}},
      {"a\rb\r\nc\r", {"a\rb", "c"}},
      {"a\r\r\nb", {"a", "b"}},
      {"ab\x1a"
       "cd\r\nef",
       {"ab"}},
      // A byte 26 next to be read is the end already: no empty line after a line end.
      {"\x1a", {}},
      {"<mb>X</mb>\r\n\x1a", {"<mb>X</mb>"}},
      {"a\n\x1a\r\nb\r\n", {"a"}},
      {"a\r\n\r\n\x1a", {"a", ""}},
      {"a\r\x1a", {"a"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
      // Line ends found past the first windows of the scan.
      {std::string(300, 'x') + "\ry\n", {std::string(300, 'x') + "\ry"}},
      {std::string(600, 'x') + "\x1a" + "z\n", {std::string(600, 'x')}},
      {std::string(256, 'x') + "\n" + std::string(257, 'y'),
       {std::string(256, 'x'), std::string(257, 'y')}},
      {"", {}},
  };
  for (const Case& c : cases) {
    write_file("f.txt", c.bytes);
    EXPECT_EQ(all_lines("f.txt"), c.lines) << c.bytes;
  }
}

// Whether reading to the end left bytes after a byte 26 unread.
bool cut_when_read_to_end(const std::string& name) {
  EXPECT_TRUE(open_file(name, OpenMode::input, 1));
  std::string line;
  while (!at_end(1)) read_line(1, &line);
  bool cut = cut_at_end_mark(1);
  close_file(1);
  return cut;
}

TEST(LineReading, CutAtEndMarkOnlyWhereBytesFollowIt) {
  ScopedTempDir dir;
  struct Case {
    std::string bytes;
    bool cut;
  } cases[] = {
      {"a\r\nb\r\n", false},
      {"<mb>X</mb>\r\n\x1a", false},
      {"a\x1a", false},
      {"\x1a", false},
      {"ab\x1a"
       "cd\r\n",
       true},
      {"a\n\x1a\r\nlost\r\n", true},
      {"\x1a\x1a", true},
      // A line that crosses the read buffer's end before its byte 26.
      {std::string(100 * 1024, 'x') + "\x1a" + "rest", true},
      {std::string(100 * 1024, 'x') + "\x1a", false},
  };
  for (const Case& c : cases) {
    write_file("f.txt", c.bytes);
    EXPECT_EQ(cut_when_read_to_end("f.txt"), c.cut) << c.bytes.substr(0, 20);
  }
  write_file("f.txt",
             "a\x1a"
             "b");
  ASSERT_TRUE(open_file("f.txt", OpenMode::read_write, 1));
  EXPECT_FALSE(cut_at_end_mark(1));  // only line reading stops at a byte 26
  close_file(1);
  EXPECT_FALSE(cut_at_end_mark(1));
}

// Every stop byte at every place of the blocks the scan takes at once, and
// in the bytes after the last whole block.
TEST(LineReading, StopFoundAtEveryOffset) {
  ScopedTempDir dir;
  for (size_t length = 0; length < 40; ++length) {
    for (std::string stop : {"\n", "\r\n", "\r", "\x1a"}) {
      std::string text(length, 'x');
      for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
      write_file("f.txt", text + stop + "next\n");
      std::vector<std::string> expected{text, "next"};
      if (stop == "\r") expected = {text + "\rnext"};
      if (stop == "\x1a") expected = std::vector<std::string>(length > 0 ? 1 : 0, text);
      EXPECT_EQ(all_lines("f.txt"), expected) << length << " " << int(stop[0]);
    }
  }
}

TEST(LineReading, LongLineAcrossBufferRefills) {
  ScopedTempDir dir;
  std::string long_line(300 * 1024, 'x');
  long_line[64 * 1024 - 1] = '\r';  // a CR at a buffer boundary, not before LF
  write_file("f.txt", long_line + "\r\nend");
  EXPECT_EQ(all_lines("f.txt"), (std::vector<std::string>{long_line, "end"}));
}

// What the annotating pass writes for a file: unchanged lines taken in bulk,
// every other line read and written with CR LF. It must be what a line by
// line pass writes, count lines alike, and never take a line holding
// `pattern` in bulk. Gives the number of lines taken in bulk.
int64_t check_bulk_pass(const std::string& name, const std::string& pattern) {
  std::vector<std::string> lines = all_lines(name);
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_TRUE(open_file(name, OpenMode::input, 1));
  std::string written, line;
  std::string_view plain;
  int64_t line_number = 0, in_bulk = 0;
  while (!at_end(1)) {
    if (int64_t count = take_unchanged_lines(1, pattern, &plain)) {
      written.append(plain);
      for (int64_t k = line_number; k < line_number + count && k < int64_t(lines.size()); ++k) {
        EXPECT_EQ(find_ignoring_case(lines[k], pattern), kNotFound) << name << " line " << k;
      }
      line_number += count;
      in_bulk += count;
    } else {
      read_line(1, &line);
      written += line + "\r\n";
      ++line_number;
    }
  }
  close_file(1);
  EXPECT_EQ(written, expected) << name << " pattern " << pattern;
  EXPECT_EQ(line_number, int64_t(lines.size())) << name;
  return in_bulk;
}

TEST(UnchangedLines, BulkPassWritesWhatLineByLineWrites) {
  ScopedTempDir dir;
  std::string page;
  for (int i = 0; i < 5000; ++i) page += "<p>line " + std::to_string(i) + " of a page</p>\r\n";
  struct Case {
    std::string bytes;
    std::string pattern;
    bool some_in_bulk;
  } cases[] = {
      {page, "[size]", true},
      {page + "<li>[SIZE] here</li>\r\n" + page, "[size]", true},
      {page + "<mb>x</mb>\r\n" + page, "<mb>", true},
      // Line ends that reading changes: LF alone, CR CR LF, a last line
      // without its end, a byte 26, a CR at the very end.
      {page + "lone\n" + page, "[size]", true},
      {page + "two\r\r\n" + page, "[size]", true},
      {page + "a\rb\r\n" + page + "tail", "[size]", true},
      {page + "ab\x1a" + page, "[size]", true},
      {page + "cr at end\r", "[size]", true},
      {"\n\r\r\n\x1a\r\n", "x", false},
      // A pattern over a line end is none; a long one is searched first.
      {page + "[si\r\nze]\r\n", "[si\r", true},
      {page + "a long placeholder text, far longer than sixteen\r\n" + page,
       "A LONG PLACEHOLDER TEXT, FAR LONGER THAN SIXTEEN", true},
      {std::string(200 * 1024, 'y') + "\r\n" + page, "[size]", true},
      {"", "[size]", false},
  };
  for (const Case& c : cases) {
    write_file("page.txt", c.bytes);
    EXPECT_EQ(check_bulk_pass("page.txt", c.pattern) > 0, c.some_in_bulk) << c.pattern;
  }
}

// Short lines of the bytes that matter, at every offset of the scan's blocks.
TEST(UnchangedLines, MixedBytesAtEveryOffset) {
  ScopedTempDir dir;
  const char pieces[] = {'a', 'M', 'b', '<', '>', '\r', '\n', '\n', '\n', '\x1a', ' '};
  unsigned seed = 12345;
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    size_t size = 1 + round % 200;
    for (size_t i = 0; i < size; ++i) {
      seed = seed * 1103515245 + 12345;
      char c = pieces[(seed >> 16) % sizeof pieces];
      // Byte 26 and lone LFs rarer, so that runs of unchanged lines happen.
      if ((c == '\x1a' || c == '\n') && (seed >> 8) % 4 != 0) c = 'a';
      if (c == '\n' && (seed >> 12) % 2 == 0) bytes += '\r';
      bytes += c;
    }
    write_file("mixed.txt", bytes);
    check_bulk_pass("mixed.txt", "<mb>");
    check_bulk_pass("mixed.txt", "a");
  }
}

TEST(LineReading, ClippedLinesKeepTheirEnds) {
  ScopedTempDir dir;
  std::string head(1000, 'h'), middle(3 * 1024 * 1024, 'm'), tail(256, 't');
  write_file("f.txt", head + middle + tail + "\r\nshort\r\n");
  ASSERT_TRUE(open_file("f.txt", OpenMode::input, 1));
  std::string line;
  ASSERT_TRUE(read_line(1, &line, 2000));
  EXPECT_EQ(line.size(), 2000u);
  EXPECT_EQ(line.substr(0, 1000), head);
  EXPECT_EQ(line.substr(2000 - 256), tail);
  ASSERT_TRUE(read_line(1, &line, 2000));
  EXPECT_EQ(line, "short");
  EXPECT_TRUE(at_end(1));
  close_file(1);
  // A line clipped though it lies whole in the read buffer.
  write_file("f.txt", std::string(600, 'h') + std::string(256, 't') + "\r\nnext");
  ASSERT_TRUE(open_file("f.txt", OpenMode::input, 1));
  ASSERT_TRUE(read_line(1, &line, 300));
  EXPECT_EQ(line, std::string(150, 'h') + std::string(150, 't'));  // half and half
  ASSERT_TRUE(read_line(1, &line, 300));
  EXPECT_EQ(line, "next");
  close_file(1);
}

TEST(LineReading, ClosedSlotLeavesTextAlone) {
  std::string line = "kept";
  EXPECT_FALSE(read_line(9, &line));
  EXPECT_EQ(line, "kept");
  EXPECT_TRUE(at_end(9));
  EXPECT_EQ(file_length(9), 0u);
}

// Output waits in the table's buffer: its length counts what waits, a
// huge text goes over whole, and the file holds every byte in order.
TEST(OpenModes, BufferedOutputKeepsEveryByteInOrder) {
  ScopedTempDir dir;
  ASSERT_TRUE(open_file("out", OpenMode::output, 2));
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    std::string line = "line " + std::to_string(i);
    print_line(2, line);
    expected += line + "\r\n";
    if (i == 2500) {
      std::string huge(600 * 1024, 'h');
      print(2, huge);
      expected += huge;
    }
  }
  print(2, "tail");
  expected += "tail";
  EXPECT_EQ(file_length(2), expected.size());
  EXPECT_TRUE(close_file(2));
  EXPECT_EQ(read_file("out"), expected);
}

TEST(OpenModes, ReadWriteCreatesMissingAndRecordsLength) {
  ScopedTempDir dir;
  ASSERT_TRUE(open_file("new.bin", OpenMode::read_write, 3));
  EXPECT_EQ(file_length(3), 0u);
  EXPECT_TRUE(at_end(3));
  binary_write(3, 1, "hello");
  binary_write(3, 8, "!");
  EXPECT_EQ(file_length(3), 8u);
  EXPECT_EQ(binary_read(3, 2, 3), "ell");
  EXPECT_EQ(binary_read(3, 7, 100), std::string("\0!", 2));
  close_file(3);
  EXPECT_EQ(read_file("new.bin"), std::string("hello\0\0!", 8));
}

TEST(OpenModes, BinaryCopySpansChunksAndStopsAtTheSourceEnd) {
  ScopedTempDir dir;
  std::string source;
  for (int i = 0; source.size() < 2500 * 1000; ++i) source += std::to_string(i) + ",";
  write_file("from.bin", source);
  ASSERT_TRUE(open_file("from.bin", OpenMode::read_write, 1));
  ASSERT_TRUE(open_file("to.bin", OpenMode::read_write, 2));
  binary_copy(1, 5, source.size(), 2, 1);  // asks for 4 bytes more than there are
  binary_copy(1, 1, 0, 2, 1);
  close_all_files();
  EXPECT_EQ(read_file("to.bin"), source.substr(4));
}

TEST(OpenModes, BinaryCopySeesBufferedWritesAndMayOverlapItsOwnFile) {
  ScopedTempDir dir;
  ASSERT_TRUE(open_file("a.bin", OpenMode::read_write, 1));
  print(1, "abcdefgh");  // still in the stream's buffer
  ASSERT_TRUE(open_file("b.bin", OpenMode::read_write, 2));
  binary_copy(1, 3, 4, 2, 2);
  EXPECT_EQ(binary_read(2, 1, 10), std::string("\0cdef", 5));
  // Two slots on one file: an overlapping copy reads before it writes.
  ASSERT_TRUE(open_file("a.bin", OpenMode::read_write, 3));
  binary_copy(1, 1, 6, 3, 3);
  close_all_files();
  EXPECT_EQ(read_file("a.bin"), "ababcdef");
}

TEST(OpenModes, OutputEmptiesAppendExtendsInputNeedsFile) {
  ScopedTempDir dir;
  write_file("log.txt", "old\r\n");
  ASSERT_TRUE(open_file("log.txt", OpenMode::append, 5));
  print_line(5, "new");
  close_file(5);
  EXPECT_EQ(read_file("log.txt"), "old\r\nnew\r\n");
  ASSERT_TRUE(open_file("log.txt", OpenMode::output, 2));
  print(2, "x");
  print_empty_line(2);
  close_file(2);
  EXPECT_EQ(read_file("log.txt"), "x\r\n");
  EXPECT_FALSE(open_file("missing.txt", OpenMode::input, 1));
  EXPECT_FALSE(is_open(1));
}

TEST(OpenModes, NamesMatchWithoutRegardToCase) {
  ScopedTempDir dir;
  write_file("SIZETAGS.TMP", "line\r\n");
  EXPECT_EQ(all_lines("sizetags.tmp"), std::vector<std::string>{"line"});
  delete_file("Sizetags.Tmp");
  EXPECT_FALSE(open_file("SIZETAGS.TMP", OpenMode::input, 1));
}

TEST(Slots, BusySlotRefusedAndFreeNumberIsLowest) {
  ScopedTempDir dir;
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(open_file("f" + std::to_string(n), OpenMode::output, n));
  EXPECT_FALSE(open_file("other", OpenMode::output, 2));
  EXPECT_EQ(free_file_number(), 4);
  close_file(2);
  EXPECT_EQ(free_file_number(), 2);
  close_all_files();
  EXPECT_EQ(free_file_number(), 1);
  EXPECT_FALSE(open_file("f", OpenMode::output, 255));
}

TEST(DeleteFile, MissingFileAndDirectoryAreLeftAlone) {
  ScopedTempDir dir;
  delete_file("never-there");
  std::filesystem::create_directory("folder");
  delete_file("folder");
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

TEST(FreshOutput, NameAppearsOnCloseAndALinkIsReplaced) {
  ScopedTempDir dir;
  write_file("page", "the page");
  std::filesystem::create_symlink("page", "out");
  ASSERT_TRUE(open_file("out", OpenMode::output, 2));
  print_line(2, "result");
  flush_all_files();
  EXPECT_EQ(read_file("out"), "the page");
  EXPECT_TRUE(close_file(2));
  EXPECT_FALSE(std::filesystem::is_symlink("out"));
  EXPECT_EQ(read_file("out"), "result\r\n");
  EXPECT_EQ(read_file("page"), "the page");
  EXPECT_EQ(testing_support::folder_entries(), (std::vector<std::string>{"out", "page"}));
}

// Writes past a file size limit fail as on a full disk.
class SizeLimit {
 public:
  explicit SizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = {bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~SizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_;
  sighandler_t previous_handler_;
};

TEST(FreshOutput, FailedWritesKeepTheEarlierFile) {
  ScopedTempDir dir;
  write_file("out", "earlier");
  write_file("made", "earlier");
  {
    SizeLimit limit(4096);
    ASSERT_TRUE(open_file("out", OpenMode::output, 2));
    print(2, std::string(400 * 1024, 'x'));
    EXPECT_TRUE(write_failed(2));
    EXPECT_FALSE(close_file(2));
    ASSERT_TRUE(create_file("made", 3));
    binary_write(3, 1, std::string(8192, 'y'));
    EXPECT_TRUE(write_failed(3));
    EXPECT_FALSE(close_file(3));
  }
  EXPECT_EQ(read_file("out"), "earlier");
  EXPECT_EQ(read_file("made"), "earlier");
  EXPECT_EQ(testing_support::folder_entries(), (std::vector<std::string>{"made", "out"}));
}

TEST(FreshOutput, AbandonedFileNeverTakesItsName) {
  ScopedTempDir dir;
  ASSERT_TRUE(open_file("out", OpenMode::output, 2));
  print_line(2, "half");
  abandon_file(2);
  EXPECT_TRUE(testing_support::folder_entries().empty());
}

// The two spellings were one file where the programs come from: deleting
// removes both, and a created file is empty whatever spelling was there.
TEST(CreateFile, EmptyWhateverSpellingsWereThere) {
  ScopedTempDir dir;
  write_file("pagefetch.out", "old");
  write_file("PAGEFETCH.OUT", "CONTENT LONGER THAN BODY");
  EXPECT_TRUE(delete_file("pagefetch.out"));
  EXPECT_TRUE(testing_support::folder_entries().empty());
  write_file("PAGEFETCH.OUT", "CONTENT LONGER THAN BODY");
  write_file("Pagefetch.Out", "more");
  ASSERT_TRUE(create_file("pagefetch.out", 3));
  EXPECT_EQ(file_length(3), 0u);
  binary_write(3, 1, "hello");
  EXPECT_TRUE(close_file(3));
  // One of the spellings found is kept, whichever the folder lists first.
  std::vector<std::string> left = testing_support::folder_entries();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0] == "PAGEFETCH.OUT" || left[0] == "Pagefetch.Out") << left[0];
  EXPECT_EQ(read_file(left[0]), "hello");
}

TEST(SpecialFiles, FifoIsNeverOpenedForReading) {
  ScopedTempDir dir;
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  EXPECT_FALSE(open_file("fifo", OpenMode::input, 1));
  EXPECT_FALSE(open_file("fifo", OpenMode::read_write, 1));
  EXPECT_FALSE(open_file("fifo", OpenMode::append, 1));
  EXPECT_FALSE(is_open(1));
}

TEST(SpecialFiles, ReadWriteNeverCreatesThroughADanglingLink) {
  ScopedTempDir dir;
  std::filesystem::create_symlink("elsewhere", "dummy");
  EXPECT_FALSE(open_file("dummy", OpenMode::read_write, 1));
  EXPECT_FALSE(std::filesystem::exists("elsewhere"));
}

// stdio flushes the streams still open at exit; their buffers and
// temporaries must outlive that, and no half file may take a name.
TEST(ExitWithOpenFiles, NoFreedBufferAndNoTemporaryLeft) {
  ScopedTempDir dir;
  write_file("out", "earlier");
  EXPECT_EXIT(
      {
        open_file("out", OpenMode::output, 2);
        print(2, std::string(1000, 'x'));
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(read_file("out"), "earlier");
  EXPECT_EQ(testing_support::folder_entries(), std::vector<std::string>{"out"});
}

}  // namespace
}  // namespace common
