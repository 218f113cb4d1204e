// file_table -- the program-wide table of numbered files (slots 1 to 254).
#include "common/file_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/failure_reason.h"
#include "common/unchanged_lines.h"
#include "platform/console.h"
#include "platform/file_copy.h"
#include "platform/file_names.h"
#include "platform/file_streams.h"
#include "platform/fresh_file.h"
#include "platform/stream_size.h"

namespace common {

namespace {

constexpr size_t kReadBufferSize = 64 * 1024;
constexpr size_t kSmallestReadBuffer = 4096;
// A page written line by line would otherwise cost a system call for every
// few lines.
constexpr size_t kWriteBufferSize = 256 * 1024;
constexpr char kEndOfFileMark = 26;
constexpr size_t kClippedTail = 256;

struct Slot {
  std::FILE* file = nullptr;
  OpenMode mode = OpenMode::input;
  uint64_t recorded_length = 0;
  uint64_t read_position = 0;  // bytes consumed, 0-based
  bool met_end_mark = false;
  uint64_t end_mark_position = 0;  // 0-based, once met_end_mark is set
  bool write_failed = false;
  // Input: read ahead, sized to the file up to kReadBufferSize, never zeroed.
  std::unique_ptr<char[]> buffer;
  size_t buffer_capacity = 0;
  // Output: bytes not yet handed to the (unbuffered) stream; it grows with
  // what is written, so a small file never costs a big buffer.
  std::string pending;
  // Output and newly created files are written under a temporary name and
  // take their own when closed.
  platform::FreshFile fresh;
  size_t buffer_start = 0;
  size_t buffer_end = 0;
};

// Made when first opened: a run uses a handful of the 254 numbers, and a
// table of them all, built at every start, costs a short run more than its
// files do.
std::array<std::unique_ptr<Slot>, kHighestFileNumber + 1> slots;

bool slot_in_use(int number) {
  return slots[number] != nullptr && slots[number]->file != nullptr;
}

// An ending program that never closed a file being written fresh leaves no
// temporary behind; its name keeps what it had.
struct TemporariesAtExit {
  ~TemporariesAtExit() {
    for (std::unique_ptr<Slot>& slot : slots) {
      if (slot) platform::discard_fresh_file(&slot->fresh);
    }
  }
} temporaries_at_exit;

Slot* open_slot(int number) {
  if (number < 1 || number > kHighestFileNumber || !slot_in_use(number)) return nullptr;
  return slots[number].get();
}

std::FILE* open_stream(const std::string& path, OpenMode mode) {
  switch (mode) {
    case OpenMode::input:
      return platform::open_regular_stream(path, false);
    case OpenMode::append:
      return platform::open_append_stream(path);
    case OpenMode::read_write:
      if (std::FILE* f = platform::open_regular_stream(path, true)) return f;
      if (std::FILE* f = platform::open_regular_stream(path, false)) return f;
      return platform::create_new_stream(path);
    case OpenMode::output:
      break;  // written fresh, see open_fresh
  }
  return nullptr;
}

std::FILE* open_fresh(const std::string& path, platform::FreshFile* fresh) {
  std::string ignored;
  if (!platform::create_fresh_file(path, fresh, &ignored)) return nullptr;
  std::FILE* file = platform::fresh_file_stream(fresh);
  if (file == nullptr) platform::discard_fresh_file(fresh);
  return file;
}

void note_failed_write(Slot& slot) {
  slot.write_failed = true;
  note_failure();
}

// Hands the bytes waiting in the slot to its stream in one write.
void flush_pending(Slot& slot) {
  if (slot.pending.empty()) return;
  if (fwrite_unlocked(slot.pending.data(), 1, slot.pending.size(), slot.file) !=
      slot.pending.size()) {
    note_failed_write(slot);
  }
  slot.pending.clear();
}

// Closes the slot's stream; a file written fresh takes its name only when
// every write to it succeeded and `publish` is asked for.
bool close_slot(Slot& slot, bool publish) {
  if (publish) flush_pending(slot);
  bool ok = !slot.write_failed && std::ferror(slot.file) == 0;
  if (std::fclose(slot.file) != 0) {
    note_failure();
    ok = false;
  }
  if (!slot.fresh.temporary.empty()) {
    std::string ignored;
    if (ok && publish) {
      ok = platform::publish_fresh_file(&slot.fresh, &ignored);
      if (!ok) note_failure();
    } else {
      platform::discard_fresh_file(&slot.fresh);
    }
  }
  slot = Slot();
  return ok;
}

bool take_slot(int number, std::FILE* file, OpenMode mode, platform::FreshFile* fresh) {
  if (file == nullptr) {
    // A missing file to read is no failure of the run's own files.
    if (mode != OpenMode::input) note_failure();
    return false;
  }
  if (slots[number] == nullptr) slots[number] = std::make_unique<Slot>();
  Slot& slot = *slots[number];
  slot = Slot();
  slot.file = file;
  slot.mode = mode;
  if (fresh != nullptr) slot.fresh = *fresh;
  // Input and output are buffered here, so stdio's own buffer would only
  // add a copy. The log goes out line by line: a run that is ended keeps
  // every line it logged.
  if (mode == OpenMode::input || mode == OpenMode::output) std::setvbuf(file, nullptr, _IONBF, 0);
  if (mode == OpenMode::append) std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  if (mode == OpenMode::input || mode == OpenMode::read_write) {
    slot.recorded_length = platform::stream_size(file);
  }
  if (mode == OpenMode::input) {
    slot.buffer_capacity = static_cast<size_t>(
        std::clamp<uint64_t>(slot.recorded_length, kSmallestReadBuffer, kReadBufferSize));
    slot.buffer.reset(new char[slot.buffer_capacity]);
  }
  return true;
}

bool slot_is_free(int number) {
  return number >= 1 && number <= kHighestFileNumber && !slot_in_use(number);
}

// Refills the read buffer; false at the physical end of the file.
bool fill_buffer(Slot& slot) {
  if (slot.buffer_start < slot.buffer_end) return true;
  slot.buffer_start = 0;
  slot.buffer_end = fread_unlocked(slot.buffer.get(), 1, slot.buffer_capacity, slot.file);
  return slot.buffer_end > 0;
}

// The index of the first LF, CR or byte 26 from `start` on, or `end`: one
// pass over the bytes, sixteen at a time where the processor allows, so the
// scan of a big page stays near the speed of a plain copy.
size_t line_stop_index(const char* data, size_t start, size_t end) {
  size_t i = start;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i mark = _mm_set1_epi8(kEndOfFileMark);
  for (; i + 16 <= end; i += 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)),
                                _mm_cmpeq_epi8(block, mark));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < end; ++i) {
    char c = data[i];
    if (c == '\n' || c == '\r' || c == kEndOfFileMark) return i;
  }
  return end;
}

// Cuts the middle out of a line longer than `limit`: its first bytes and its
// last kClippedTail bytes stay, so tests on either end still see them.
void clip_to(std::string* line, size_t limit) {
  if (line->size() <= limit) return;
  size_t tail = std::min(kClippedTail, limit / 2);
  line->erase(limit - tail, line->size() - limit);
}

// Appends bytes up to the next LF, CR or byte 26 and leaves that byte unread.
// A line growing far beyond `limit` is clipped on the way.
void take_plain_bytes(Slot& slot, std::string* line, size_t limit) {
  while (fill_buffer(slot)) {
    const char* data = slot.buffer.get();
    size_t stop = line_stop_index(data, slot.buffer_start, slot.buffer_end);
    line->append(data + slot.buffer_start, stop - slot.buffer_start);
    if (line->size() > limit && line->size() - limit > limit / 2 + kReadBufferSize) {
      clip_to(line, limit);
    }
    slot.read_position += stop - slot.buffer_start;
    slot.buffer_start = stop;
    if (stop < slot.buffer_end) return;
  }
}

void note_end_mark(Slot& slot, uint64_t position) {
  slot.met_end_mark = true;
  slot.end_mark_position = position;
}

// Reads one byte; -1 at the end of the file.
int next_byte(Slot& slot, bool consume) {
  if (!fill_buffer(slot)) return -1;
  unsigned char c = static_cast<unsigned char>(slot.buffer.get()[slot.buffer_start]);
  if (consume) {
    ++slot.buffer_start;
    ++slot.read_position;
  }
  return c;
}

void read_line_from(Slot& slot, std::string* line, size_t limit) {
  line->clear();
  while (!slot.met_end_mark) {
    take_plain_bytes(slot, line, limit);
    int c = next_byte(slot, true);
    if (c < 0 || c == '\n') break;
    if (c == kEndOfFileMark) {
      note_end_mark(slot, slot.read_position - 1);
      break;
    }
    if (next_byte(slot, false) == '\n') {  // CR LF reads as one LF
      next_byte(slot, true);
      break;
    }
    line->push_back('\r');
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  clip_to(line, limit);
}

// The next line when it lies whole in the buffer, ends in LF, CR LF or a
// byte 26 and needs no clipping; false, with nothing consumed, otherwise.
bool line_in_buffer(Slot& slot, size_t limit, std::string_view* line) {
  if (slot.met_end_mark || !fill_buffer(slot)) return false;
  const char* data = slot.buffer.get();
  size_t stop = line_stop_index(data, slot.buffer_start, slot.buffer_end);
  size_t after = stop + 1;
  if (stop >= slot.buffer_end || stop - slot.buffer_start > limit) return false;
  if (data[stop] == '\r') {
    if (after >= slot.buffer_end || data[after] != '\n') return false;
    ++after;
  }
  if (data[stop] == kEndOfFileMark) {
    note_end_mark(slot, slot.read_position + (stop - slot.buffer_start));
  }
  *line = std::string_view(data + slot.buffer_start, stop - slot.buffer_start);
  slot.read_position += after - slot.buffer_start;
  slot.buffer_start = after;
  return true;
}

}  // namespace

bool open_file(const std::string& name, OpenMode mode, int number) {
  if (!slot_is_free(number)) return false;
  std::string path = platform::resolve_name(name);
  if (mode != OpenMode::output) return take_slot(number, open_stream(path, mode), mode, nullptr);
  platform::FreshFile fresh;
  return take_slot(number, open_fresh(path, &fresh), mode, &fresh);
}

bool create_file(const std::string& name, int number) {
  if (!slot_is_free(number)) return false;
  platform::FreshFile fresh;
  return take_slot(number, open_fresh(platform::resolve_name(name), &fresh), OpenMode::read_write,
                   &fresh);
}

bool close_file(int number) {
  Slot* slot = open_slot(number);
  return slot == nullptr || close_slot(*slot, true);
}

void abandon_file(int number) {
  if (Slot* slot = open_slot(number)) close_slot(*slot, false);
}

bool write_failed(int number) {
  Slot* slot = open_slot(number);
  return slot != nullptr && (slot->write_failed || std::ferror(slot->file) != 0);
}

void close_all_files() {
  for (int n = 1; n <= kHighestFileNumber; ++n) close_file(n);
}

bool is_open(int number) {
  return open_slot(number) != nullptr;
}

namespace {

void write_to_slot(Slot& slot, std::string_view text) {
  if (slot.mode == OpenMode::input) return;
  if (slot.mode == OpenMode::output) {
    if (slot.pending.size() + text.size() > kWriteBufferSize) flush_pending(slot);
    if (text.size() >= kWriteBufferSize) {  // a huge line goes over without a copy
      if (fwrite_unlocked(text.data(), 1, text.size(), slot.file) != text.size()) {
        note_failed_write(slot);
      }
      return;
    }
    slot.pending.append(text);
    if (slot.pending.size() >= kWriteBufferSize) flush_pending(slot);
    return;
  }
  if (slot.mode == OpenMode::read_write) std::fseek(slot.file, 0, SEEK_END);
  // A line-buffered stream may take the bytes and fail only in its flush:
  // the reason is noted while errno still holds it.
  bool written = std::fwrite(text.data(), 1, text.size(), slot.file) == text.size();
  if ((!written || std::ferror(slot.file) != 0) && !slot.write_failed) note_failed_write(slot);
}

}  // namespace

void print(int number, const std::string& text) {
  if (number == kConsole) {
    platform::console_write(text);
    return;
  }
  if (Slot* slot = open_slot(number)) write_to_slot(*slot, text);
}

namespace {

// Where print_line of each line would hand the buffer of an output slot to
// its stream: at the first line that does not fit whole, before its CR LF
// when its text still fits, else before the line. `lines` are unchanged lines
// longer than the room left (`room` > 0).
size_t flush_point(std::string_view lines, size_t room) {
  if (lines[room - 1] == '\n') return room;  // fits exactly, flushed after it
  size_t line_end = lines.find('\n', room);
  if (line_end - 1 <= room) return line_end - 1;
  size_t line_start = lines.rfind('\n', room - 1);
  return line_start == std::string_view::npos ? 0 : line_start + 1;
}

}  // namespace

void print_unchanged_lines(int number, std::string_view lines) {
  Slot* slot = open_slot(number);
  if (slot == nullptr) return;
  if (slot->mode != OpenMode::output) {
    write_to_slot(*slot, lines);
    return;
  }
  // The writes happen where they would have line by line, so a full disk
  // fails the same write, and the same file, as it always did.
  while (slot->pending.size() + lines.size() >= kWriteBufferSize) {
    size_t at = flush_point(lines, kWriteBufferSize - slot->pending.size());
    slot->pending.append(lines.substr(0, at));
    flush_pending(*slot);
    lines.remove_prefix(at);
  }
  slot->pending.append(lines);
}

void print_line(int number, const std::string& text) {
  print(number, text);
  print(number, "\r\n");
}

void print_empty_line(int number) {
  print(number, "\r\n");
}

bool read_line(int number, std::string* line, size_t limit) {
  Slot* slot = open_slot(number);
  if (slot == nullptr || slot->mode != OpenMode::input) return false;
  std::string_view whole;
  if (line_in_buffer(*slot, limit, &whole)) {
    line->assign(whole);
  } else {
    read_line_from(*slot, line, limit);
  }
  return true;
}

int64_t take_unchanged_lines(int number, std::string_view pattern, std::string_view* lines) {
  Slot* slot = open_slot(number);
  if (slot == nullptr || slot->mode != OpenMode::input || slot->met_end_mark ||
      slot->read_position >= slot->recorded_length || !fill_buffer(*slot)) {
    return 0;
  }
  // Lines from the recorded length on are not read, so none is taken there.
  size_t size = static_cast<size_t>(std::min<uint64_t>(
      slot->buffer_end - slot->buffer_start, slot->recorded_length - slot->read_position));
  const char* data = slot->buffer.get() + slot->buffer_start;
  UnchangedLines plain = unchanged_lines(std::string_view(data, size), pattern);
  if (plain.count == 0) return 0;
  *lines = std::string_view(data, plain.end);
  slot->buffer_start += plain.end;
  slot->read_position += plain.end;
  return plain.count;
}

std::string read_line(int number) {
  std::string line;
  read_line(number, &line);
  return line;
}

bool at_end(int number) {
  Slot* slot = open_slot(number);
  if (slot == nullptr) return true;
  if (slot->mode == OpenMode::input) {
    // Nothing from a byte 26 on is read, so one that comes next is the end
    // already: "X\r\n\x1a" holds one line, like "X\r\n".
    if (!slot->met_end_mark && slot->read_position < slot->recorded_length &&
        next_byte(*slot, false) == kEndOfFileMark) {
      note_end_mark(*slot, slot->read_position);
    }
    return slot->met_end_mark || slot->read_position >= slot->recorded_length;
  }
  return slot->read_position >= slot->recorded_length;
}

bool cut_at_end_mark(int number) {
  Slot* slot = open_slot(number);
  return slot != nullptr && slot->mode == OpenMode::input && slot->met_end_mark &&
         slot->end_mark_position + 1 < slot->recorded_length;
}

uint64_t file_length(int number) {
  Slot* slot = open_slot(number);
  if (slot == nullptr) return 0;
  flush_pending(*slot);
  return platform::stream_size(slot->file);
}

std::string binary_read(int number, uint64_t position, uint64_t count) {
  Slot* slot = open_slot(number);
  if (slot == nullptr || slot->mode != OpenMode::read_write || position < 1) return "";
  uint64_t length = platform::stream_size(slot->file);
  if (position - 1 >= length) return "";
  if (count > length - (position - 1)) count = length - (position - 1);
  if (std::fseek(slot->file, static_cast<long>(position - 1), SEEK_SET) != 0) return "";
  std::string bytes(static_cast<size_t>(count), '\0');
  size_t got = std::fread(bytes.data(), 1, bytes.size(), slot->file);
  bytes.resize(got);
  slot->read_position = position - 1 + got;
  return bytes;
}

void binary_write(int number, uint64_t position, const std::string& bytes) {
  Slot* slot = open_slot(number);
  if (slot == nullptr || slot->mode != OpenMode::read_write || position < 1) return;
  if (std::fseek(slot->file, static_cast<long>(position - 1), SEEK_SET) != 0 ||
      std::fwrite(bytes.data(), 1, bytes.size(), slot->file) != bytes.size() ||
      std::fflush(slot->file) != 0) {
    note_failed_write(*slot);
  }
}

void binary_copy(int from, uint64_t from_position, uint64_t count, int to, uint64_t to_position) {
  Slot* source = open_slot(from);
  Slot* target = open_slot(to);
  if (source == nullptr || target == nullptr || source->mode != OpenMode::read_write ||
      target->mode != OpenMode::read_write || from_position < 1 || to_position < 1) {
    return;
  }
  uint64_t length = platform::stream_size(source->file);
  uint64_t available = from_position - 1 < length ? length - (from_position - 1) : 0;
  uint64_t copied = platform::copy_stream_range(source->file, from_position - 1, count,
                                                target->file, to_position - 1);
  if (copied > 0) source->read_position = from_position - 1 + copied;
  if (copied < std::min(count, available)) note_failed_write(*target);
}

int free_file_number() {
  for (int n = 1; n <= kHighestFileNumber; ++n) {
    if (!slot_in_use(n)) return n;
  }
  return 0;
}

bool delete_file(const std::string& name) {
  if (platform::remove_every_spelling(name)) return true;
  note_failure();
  return false;
}

void flush_all_files() {
  for (int n = 1; n <= kHighestFileNumber; ++n) {
    if (!slot_in_use(n)) continue;
    Slot& slot = *slots[n];
    flush_pending(slot);
    if (std::fflush(slot.file) != 0) note_failed_write(slot);
  }
  platform::console_flush();
}

}  // namespace common
