// response_processing -- the response file, the header scan, a redirection
// or the body and the result files.
#include "fetcher/response_processing.h"

#include <algorithm>
#include <string>

#include "common/chunked_body.h"
#include "common/commands.h"
#include "common/file_table.h"
#include "common/number_text.h"
#include "fetcher/unwritten_file.h"

namespace fetcher {

namespace {

using common::kConsole;
using common::kReceiveFileName;
using common::OpenMode;

// Turns the bytes received in one fetch into the files the run leaves behind. make_response_file
// copies them into the response file, scan_response opens that file and an empty target and reads
// the header, and then either follow_redirection prepares the next fetch or finish_fetch writes
// the body and the result files. The FetchRun carries the two open file numbers, the connection
// and the redirection state between these calls, so scan_response has to come before either
// ending. File positions count from 1.
void close_connection(FetchRun& run) {
  if (run.connection) run.connection->close();
  // Once reset, a later call finds no connection and does nothing.
  run.connection.reset();
}

// Deletes `name`; writes `text` and CR LF into it anew unless it is empty.
bool replace_result_file(const std::string& name, const std::string& text) {
  common::delete_file(name);
  // An absent file stands for "no value" and counts as success.
  if (text.empty()) return true;
  int file = common::free_file_number();
  if (!common::open_file(name, OpenMode::output, file)) return report_unwritten_file(0, name);
  common::print_line(file, text);
  // A close that fails is treated like a failed write, so success is reported only after it.
  return common::close_file(file) || report_unwritten_file(0, name);
}

// A chunked body goes into the target file as the file it carries, as a
// browser saves it; a stream that breaks off leaves what came before.
void write_decoded_body(const FetchRun& run, uint64_t data_start, uint64_t data_length) {
  // The body is read in steps: 150000 bytes come as 65536, 65536 and 18928. chunks keeps its state
  // between the steps, so a chunk may cross a step's border.
  constexpr uint64_t kPiece = 64 * 1024;
  common::ChunkedBody chunks;
  uint64_t written = 0;
  // Stops at the last chunk, so bytes sent after it don't reach the target file.
  for (uint64_t at = 0; at < data_length && !chunks.complete() && !chunks.malformed();
       at += kPiece) {
    std::string decoded;
    chunks.feed(
        common::binary_read(run.response_file, data_start + at, std::min(kPiece, data_length - at)),
        &decoded);
    if (decoded.empty()) continue;
    // written counts decoded bytes and falls behind at, because the chunk framing is dropped; the
    // next free position is one past it.
    common::binary_write(run.target_file, written + 1, decoded);
    written += decoded.size();
  }
}

void write_body(const FetchRun& run, const HeaderScan& scan, int64_t data_start,
                int64_t data_length) {
  // Has to come before the casts: a negative length would turn into a huge unsigned one.
  if (data_length <= 0) return;
  auto start = static_cast<uint64_t>(data_start), length = static_cast<uint64_t>(data_length);
  if (scan.chunked) {
    write_decoded_body(run, start, length);
  } else {
    common::binary_copy(run.response_file, start, length, run.target_file, 1);
  }
}

void print_closing_notes() {
  common::print_empty_line(kConsole);
  common::print_line(kConsole, "Notes:");
  common::print_line(kConsole, "In the case of an error send me this output.");
  common::print_empty_line(kConsole);
  common::print_line(kConsole,
                     "Please note, that I cannot answer all questions, but try to fix problems");
  common::print_line(kConsole, "as soons as possible.");
}

}  // namespace

bool make_response_file(const FetchRun& run) {
  int receive_file = common::free_file_number();
  common::open_file(kReceiveFileName, OpenMode::read_write, receive_file);
  int response_file = common::free_file_number();
  common::delete_file(kResponseFileName);
  if (!common::create_file(kResponseFileName, response_file)) {
    // The receive file is still open on this path, so its number goes along; the last return
    // passes 0 because it is closed by then.
    return report_unwritten_file(receive_file, kResponseFileName);
  }
  // Copies received_total bytes, whatever the length of the receive file.
  common::binary_copy(receive_file, 1, run.received_total, response_file, 1);
  common::close_file(receive_file);
  // Closed here because the response file is opened anew for the retry check and by scan_response.
  return common::close_file(response_file) || report_unwritten_file(0, kResponseFileName);
}

HeaderScan scan_response(FetchRun& run) {
  run.response_file = common::free_file_number();
  common::open_file(kResponseFileName, OpenMode::read_write, run.response_file);
  run.target_file = common::free_file_number();
  common::delete_file(run.target.target_file_name);
  common::create_file(run.target.target_file_name, run.target_file);
  HeaderEcho echo;
  if (!run.quiet) {
    common::print_line(kConsole, "File log:");
    echo = [](const std::string& bytes) { common::print(kConsole, bytes); };
  }
  int file = run.response_file;
  // Captures the file number by value and lets the scan fetch the header in parts of its own
  // choosing.
  auto read = [file](uint64_t position, uint64_t count) {
    return common::binary_read(file, position, count);
  };
  return scan_header(common::file_length(file), read, run.quiet, echo);
}

void follow_redirection(FetchRun& run, const HeaderScan& scan) {
  // An empty location_value marks the first redirection, so this test must come before the value
  // is set below.
  if (run.location_value.empty()) common::copy_first_response();
  ++run.redirection_count;
  common::print_line(kConsole, common::printed_integer(run.redirection_count) +
                                   ". redirection, new start with: " + scan.location_target);
  // The console line shows the target as found; only the stored value loses a default port.
  // start_fetch takes a non-empty value as the sign to follow it.
  run.location_value = without_default_port(scan.location_target);
  run.argument_text = run.location_value + " " + run.target.target_file_name;
  // The next fetch deletes and re-creates both files, so they are released first.
  common::close_file(run.response_file);
  common::close_file(run.target_file);
  close_connection(run);
}

bool finish_fetch(FetchRun& run, const HeaderScan& scan) {
  // location_value is that of the last redirection followed; without one it is empty and no
  // redirection file is left.
  if (run.quiet && (!replace_result_file(kRedirectionFileName, run.location_value) ||
                    !replace_result_file(kModificationFileName, scan.modification_date))) {
    return false;
  }
  uint64_t file_length = common::file_length(run.response_file);
  if (!run.quiet) {
    common::print_empty_line(kConsole);
    common::print_empty_line(kConsole);
    common::print_line(kConsole, "Start of data: " + common::printed_integer(scan.scan_position));
    common::print_line(kConsole, "File length: " + common::printed_unsigned(file_length));
  }
  int64_t data_start = scan.scan_position + scan.separator_length;
  // Both ends count, hence the + 1: a scan position of 35 and a separator of 4 put the data at 39,
  // and a file of 40 bytes then has 40 - 39 + 1 = 2. With 38 bytes the result is 0 and no body is
  // written.
  int64_t data_length = static_cast<int64_t>(file_length) - data_start + 1;
  if (!run.quiet)
    common::print_line(kConsole, "Data length: " + common::printed_integer(data_length));
  write_body(run, scan, data_start, data_length);
  close_connection(run);
  const std::string& target = run.target.target_file_name;
  // A target that scan_response could not create shows up here as not open.
  if (!common::is_open(run.target_file) || !common::close_file(run.target_file)) {
    return report_unwritten_file(0, target);
  }
  if (!run.quiet) print_closing_notes();
  return true;
}

}  // namespace fetcher
