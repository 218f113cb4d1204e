// file_table -- the program-wide table of numbered files (slots 1 to 254).
//
// Each program names its files by number, as its algorithms do. File number 0
// is the console for printing. Failures are silent: an open that fails leaves
// the slot closed, and the other operations treat a closed slot as empty. A
// failed write is remembered, so the program can ask and report it.
//
// Only regular files are opened. Output files are written under a temporary
// name beside their own and take it on close, whole or not at all: a link
// of that name is replaced, never written through. The append mode follows
// a link on purpose (a log kept elsewhere).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

enum class OpenMode { input, output, append, read_write };

constexpr int kConsole = 0;
constexpr int kHighestFileNumber = 254;

/// Opens `name` (matched without regard to case) in `mode` on slot `number`.
/// Fails when the slot is already open or the file cannot be opened; read-write
/// creates a missing file empty, and falls back to reading when not writable.
bool open_file(const std::string& name, OpenMode mode, int number);

/// Opens a new empty file for `name` in read-write mode on slot `number`;
/// like output, it takes its name (every other spelling removed) on close.
bool create_file(const std::string& name, int number);

/// Closes the slot. False when a write to it failed; a file written fresh
/// then never takes its name, which keeps what it had.
bool close_file(int number);

/// Closes the slot; a file written fresh never takes its name.
void abandon_file(int number);

/// True once a write to the open slot has failed.
bool write_failed(int number);

void close_all_files();
bool is_open(int number);

/// Writes `text` as it is; print_line adds CR LF. Nothing happens on a closed slot.
void print(int number, const std::string& text);
void print_line(int number, const std::string& text);
void print_empty_line(int number);

/// Writes lines given by take_unchanged_lines to an open file slot (not the
/// console) as print_line of each line's text would: the same bytes, handed
/// on to the file at the same places.
void print_unchanged_lines(int number, std::string_view lines);

/// Line reading: CR LF reads as LF, a byte 26 ends the file, a CR before the
/// line end is dropped, any other CR stays. At the end it gives the empty text.
/// Returns false, leaving `line` as it was, when the slot is not open for input.
/// A line longer than `limit` is clipped to its first bytes and its last 256
/// (for readers that only look at the ends of outside lines).
bool read_line(int number, std::string* line, size_t limit = SIZE_MAX);

/// The whole lines ahead in an input slot's buffer that line reading would
/// give back as their own bytes, each ending in CR LF (no CR right before it,
/// no byte 26 in them), up to the first that may hold `pattern` (A-Z case
/// ignored; `pattern` holds no LF): consumed and shown in `lines`, valid
/// until the next operation on the slot, with their number as the result.
/// 0, with nothing consumed, when the next line is no such line: it is read
/// as usual. Written out as they stand, they are what print_line of each
/// would write, at the cost of a copy instead of a call per line.
int64_t take_unchanged_lines(int number, std::string_view pattern, std::string_view* lines);

/// Convenience form of read_line that gives the empty text for a closed slot.
std::string read_line(int number);

/// True once everything up to the length recorded at the open has been read
/// (or a byte 26 met, in input mode). True for a closed slot.
bool at_end(int number);

/// True when line reading of the input slot stopped at a byte 26 with more
/// of the file after it, so that part was never read. A byte 26 as the last
/// byte, as old editors end a file, cuts nothing.
bool cut_at_end_mark(int number);

/// The file's present length in bytes; 0 for a closed slot.
uint64_t file_length(int number);

/// Up to `count` bytes from the 1-based `position` of a read-write slot.
std::string binary_read(int number, uint64_t position, uint64_t count);

/// Writes `bytes` from the 1-based `position` on, beyond the end if need be.
void binary_write(int number, uint64_t position, const std::string& bytes);

/// Copies `count` bytes from the 1-based `from_position` of slot `from` to the
/// 1-based `to_position` of slot `to` (both read-write), by the kernel where
/// the file system allows and a bounded buffer otherwise, so memory stays
/// bounded whatever the count. Stops early at the source's end.
void binary_copy(int from, uint64_t from_position, uint64_t count, int to, uint64_t to_position);

/// The lowest closed slot number from 1 to 254; 0 when all are open.
int free_file_number();

/// Removes every spelling of the file's name (letter case aside), as the two
/// spellings would be one file; false when one could not be removed.
bool delete_file(const std::string& name);

/// Flushes every open file and the console, so a child or an ending program
/// finds everything that was written so far.
void flush_all_files();

}  // namespace common
