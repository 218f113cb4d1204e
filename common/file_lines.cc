// file_lines -- line reading of one file of a folder.
#include "common/file_lines.h"

#include <algorithm>

namespace common {

namespace {

constexpr size_t kChunk = 64 * 1024;
constexpr char kEndOfFileMark = 26;
constexpr size_t kClippedTail = 256;

void clip_to(std::string* line, size_t limit) {
  if (line->size() <= limit) return;
  size_t tail = std::min(kClippedTail, limit / 2);
  line->erase(limit - tail, line->size() - limit);
}

}  // namespace

// One byte ahead, refilled a chunk at a time; -1 at the length recorded at
// the open (a file that grows meanwhile is read as it was).
int FileLines::next_byte(bool consume) {
  if (buffer_at_ >= buffer_.size()) {
    uint64_t offset = buffer_offset_ + buffer_.size();
    if (offset >= reader_.length()) return -1;
    size_t count = static_cast<size_t>(std::min<uint64_t>(kChunk, reader_.length() - offset));
    buffer_ = reader_.read_at(offset, count);
    buffer_offset_ = offset;
    buffer_at_ = 0;
    if (buffer_.empty()) return -1;
  }
  unsigned char c = static_cast<unsigned char>(buffer_[buffer_at_]);
  if (consume) ++buffer_at_;
  return c;
}

bool FileLines::at_end() {
  if (!met_end_mark_ && next_byte(false) == kEndOfFileMark) met_end_mark_ = true;
  return met_end_mark_ || next_byte(false) < 0;
}

void FileLines::read_line(std::string* line, size_t limit) {
  line->clear();
  while (!met_end_mark_) {
    int c = next_byte(true);
    if (c < 0 || c == '\n') break;
    if (c == kEndOfFileMark) {
      met_end_mark_ = true;
      break;
    }
    if (c == '\r' && next_byte(false) == '\n') {  // CR LF reads as one LF
      next_byte(true);
      break;
    }
    line->push_back(static_cast<char>(c));
    if (line->size() > limit && line->size() - limit > limit / 2 + kChunk) clip_to(line, limit);
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  clip_to(line, limit);
}

}  // namespace common
