// client -- a command-line FTP client run in-process: a script of login
// lines and commands in, a transcript of the dialogue out.
#include "ftp/client.h"

#include <memory>
#include <vector>

#include "ftp/path.h"
#include "ftp/session.h"
#include "ftp/transcript.h"
#include "ftp/transcript_markers.h"
#include "platform/folder.h"

namespace ftp {

namespace {

// A script is a few short lines; a bigger file is no script of ours.
constexpr size_t kLongestScript = 64 * 1024;

bool read_script(platform::Folder& folder, const std::string& name,
                 std::vector<std::string>* lines) {
  std::unique_ptr<platform::FolderReader> reader = folder.open_for_reading(name);
  if (!reader) return false;
  std::string bytes = reader->read_at(0, kLongestScript);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(line);
    start = end + 1;
  }
  return true;
}

std::string lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string without_quotes(const std::string& argument) {
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    return argument.substr(1, argument.size() - 2);
  }
  return argument;
}

// Runs one script command; false once the session is over.
bool run_command(const std::string& line, FtpSession* session, FtpTranscript* transcript) {
  size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return true;
  size_t word_end = line.find(' ', start);
  std::string word = lower_ascii(line.substr(start, word_end - start));
  size_t argument_start = line.find_first_not_of(' ', word_end);
  std::string argument = argument_start == std::string::npos ? "" : line.substr(argument_start);
  std::string path = word == "dir" ? decoded_url_path(without_quotes(argument)) : "";
  // Refused before the echo, so nothing of it can pass for a listing line.
  if (holds_line_break_or_nul(line) || holds_line_break_or_nul(path)) {
    transcript->line(kRefusedCommand);
    return true;
  }
  transcript->line(line);
  if (word == "dir") {
    session->list(path);
    // Some servers list no line for a file they know: a symbolic link in
    // the same folder, a name with blanks split into two. SIZE still gives
    // its size; a listing with a line for the file costs no extra question.
    bool a_file = !path.empty() && path.back() != '/';
    bool named = session->listing_named_file();
    if (!session->stopped() && !named && a_file) {
      transcript->line(kSizeEcho + argument);
      named = session->ask_size(path);
    }
    // A file listed and sized may still be one the server does not hand out.
    if (!session->stopped() && named && a_file) {
      session->ask_for_file(path, kRetrieveEcho + argument);
    }
    return !session->stopped();
  }
  if (word == "quit" || word == "bye") {
    session->quit();
    return false;
  }
  transcript->line("Unbekannter Befehl.");
  return true;
}

void run_script(const std::vector<std::string>& script, FtpSession* session,
                FtpTranscript* transcript) {
  std::string user = script.size() > 0 ? script[0] : "";
  std::string password = script.size() > 1 ? script[1] : "";
  if (!session->log_in(user, password)) {
    if (session->stopped()) return;
    transcript->line("Anmeldung fehlgeschlagen.");
    session->quit();
    return;
  }
  for (size_t i = 2; i < script.size(); ++i) {
    if (!run_command(script[i], session, transcript)) return;
  }
  session->quit();
}

}  // namespace

void run_ftp_client(platform::Folder& folder, const std::string& script_name,
                    const std::string& host, uint16_t port, const std::string& transcript_name,
                    const FtpLimits& limits) {
  // The transcript is written fresh and takes its name when the session is
  // over, and only when every byte of it was written: a cut transcript
  // could be read as a whole one.
  std::unique_ptr<platform::FolderWriter> writer = folder.create(transcript_name);
  if (!writer) return;
  FtpTranscript transcript(writer.get(), limits.transcript_limit_bytes);
  std::vector<std::string> script;
  if (!read_script(folder, script_name, &script)) {
    transcript.line("Skriptdatei nicht lesbar.");
  } else {
    FtpSession session(&transcript, limits);
    if (session.open(host, port)) run_script(script, &session, &transcript);
  }
  if (!transcript.write_failed()) writer->publish();
}

}  // namespace ftp
