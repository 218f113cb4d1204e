// client_test -- the FTP client against a scripted server on loopback, and its limits.
#include "ftp/client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ftp/limits.h"
#include "platform/run_ending.h"
#include "testing/memory_folder.h"
#include "testing/scoped_temp_dir.h"

namespace ftp {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

// Each test runs the client against a real socket server on loopback and then checks two records:
// the commands that reached the server and the transcript file the client wrote. The usual order
// is to set the public fields of ScriptedServer, call start() for a port, call run(), and call
// finish() to join the server thread and get the commands. The server thread reads those fields
// without a lock, so they must be set before start(). Expectations on limits rely on short
// timeouts handed to the client, and the tests that stop a run do so in a child process.
constexpr FtpLimits kLimits{2000, 2000};

// The port in `address` stays zero, so bind lets the kernel choose a free one and getsockname
// reads back which it was. Gives -1 on failure, with *port left as it was.
int listen_on_loopback(uint16_t* port, bool ipv6 = false) {
  int fd = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_storage address{};
  socklen_t size;
  if (ipv6) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    v6->sin6_family = AF_INET6;
    v6->sin6_addr = in6addr_loopback;
    size = sizeof *v6;
  } else {
    auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
    v4->sin_family = AF_INET;
    v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    size = sizeof *v4;
  }
  auto* any = reinterpret_cast<sockaddr*>(&address);
  // The order matters: the port is known only after bind. `size` goes in as the length of the
  // address and comes back from getsockname as the length filled in.
  if (bind(fd, any, size) != 0 || listen(fd, 4) != 0 || getsockname(fd, any, &size) != 0) {
    close(fd);
    return -1;
  }
  *port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
  return fd;
}

// Accepts one connection, or gives -1 after ten seconds: a client that
// fails before it connects must not hold the test.
int accept_within_limit(int listener) {
  pollfd entry{listener, POLLIN, 0};
  // poll skips a negative descriptor, so without the first check a listener that failed to open
  // would cost the full ten seconds.
  if (listener < 0 || poll(&entry, 1, 10000) != 1) return -1;
  return accept(listener, nullptr, nullptr);
}

// The client may already have closed its end. MSG_NOSIGNAL turns that into a failed send, which is
// ignored here, where SIGPIPE would end the whole test process.
void send_text(int fd, const std::string& text) {
  if (!text.empty()) send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// Sends `text` over and over, `pause_ms` apart, until the peer goes or ten
// seconds have passed.
void send_without_end(int fd, const std::string& text, int pause_ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // A send to a closed peer returns -1 and ends the loop. The deadline is looked at between sends.
  while (std::chrono::steady_clock::now() < until &&
         send(fd, text.data(), text.size(), MSG_NOSIGNAL) > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
  }
}

// A one-connection FTP server on loopback that answers each command verb
// with canned bytes and records the commands it got. EPSV and PASV open a
// data listener ("%P" in the reply stands for its port, "%H,%L" for its two
// bytes); LIST sends `listing` over it. A RETR answered "1xx" waits for the
// client's ABOR, as a server that checks for it while sending does, then
// ends the transfer as cut and answers the ABOR.
class ScriptedServer {
 public:
  std::string greeting = "220 ready\r\n";
  // A verb without an entry is answered "502 Not here", so by default RETR, TYPE and SIZE are
  // refused. A test overrides single entries before start().
  std::map<std::string, std::string> replies = {
      {"USER", "331 Password please\r\n"},   {"PASS", "230 Logged in\r\n"},
      {"EPSV", "229 Extended (|||%P|)\r\n"}, {"PASV", "227 Passive (127,0,0,1,%H,%L)\r\n"},
      {"LIST", "150 Here it comes\r\n"},     {"QUIT", "221 Bye\r\n"}};
  // Sent byte for byte, with no line end added. When it is empty, the data connection is opened
  // and closed without any data.
  std::string listing;
  // Commands are still read and recorded in this mode, but none gets a reply.
  bool stall_after_greeting = false;
  std::string hang_up_on;        // a verb after which the server closes, unanswered
  bool stall_listing = false;    // the data connection is opened but stays silent
  bool endless_listing = false;  // the listing is sent again and again
  int listing_pause_ms = 0;      // between the sends of an endless listing
  std::string flood;             // sent again and again after the greeting

  bool ipv6 = false;  // on ::1, and so its data listeners

  // The socket is listening before the thread exists, so a client may connect as soon as this
  // returns; the backlog holds the connection until serve() accepts it.
  uint16_t start() {
    listener_ = listen_on_loopback(&port_, ipv6);
    thread_ = std::thread([this] { serve(); });
    return port_;
  }
  // Joining first means serve() is done with commands_ and the listener before either is touched
  // here. Each started server needs this call once: destroying a std::thread that is still
  // joinable ends the process.
  std::vector<std::string> finish() {
    thread_.join();
    close(listener_);
    return commands_;
  }
  uint16_t data_port() const { return data_ports_.empty() ? 0 : data_ports_.front(); }
  /// The data ports opened, in order.
  const std::vector<uint16_t>& data_ports() const { return data_ports_; }
  /// How many commands have come so far; safe beside the server's thread.
  int commands_seen() const { return commands_seen_.load(); }

 private:
  // Reads one byte at a time, so nothing after the line end is taken from the socket and no buffer
  // has to be kept between calls. This lets answer() read a command of its own in the middle of a
  // transfer. A line cut off by a close gives false. A CR is dropped only directly before the LF,
  // so a stray one inside a command shows up in the record.
  bool read_command(int fd, std::string* command) {
    command->clear();
    char c;
    while (recv(fd, &c, 1, 0) == 1) {
      if (c == '\n') {
        if (!command->empty() && command->back() == '\r') command->pop_back();
        return true;
      }
      command->push_back(c);
    }
    return false;
  }

  // Replaces the first occurrence of each mark and leaves a reply without marks unchanged. Port
  // 50000 gives %H = 195 and %L = 80, since 195 * 256 + 80 = 50000.
  std::string with_port(std::string reply, uint16_t port) {
    auto put = [&reply](const std::string& mark, const std::string& value) {
      size_t at = reply.find(mark);
      if (at != std::string::npos) reply.replace(at, mark.size(), value);
    };
    put("%P", std::to_string(port));
    put("%H", std::to_string(port / 256));
    put("%L", std::to_string(port % 256));
    return reply;
  }

  void answer(int control, const std::string& command) {
    // For a command without a blank, find gives npos and substr keeps the whole of it, so "QUIT"
    // is its own verb.
    std::string verb = command.substr(0, command.find(' '));
    std::string reply = replies.count(verb) ? replies[verb] : "502 Not here\r\n";
    // A refusal such as "500 ..." opens no listener and adds nothing to data_ports_, so that list
    // counts the passive replies that were granted.
    if ((verb == "EPSV" || verb == "PASV") && reply[0] == '2') {
      // The client asks for a new port before each transfer; the listener of the previous one is
      // released here before its descriptor is overwritten.
      if (data_listener_ >= 0) close(data_listener_);
      data_listener_ = listen_on_loopback(&data_port_, ipv6);
      data_ports_.push_back(data_port_);
      reply = with_port(reply, data_port_);
    }
    // For a transfer, the preliminary reply goes out before the data connection is accepted. The
    // client can connect in either order, as the listener has been open since the passive reply.
    send_text(control, reply);
    if (verb == "LIST" && reply[0] == '1' && data_listener_ >= 0) {
      int data = accept_within_limit(data_listener_);
      // Held open until the client gives up and closes the control connection.
      if (stall_listing) read_command(control, &reply);
      if (endless_listing) send_without_end(data, listing, listing_pause_ms);
      send_text(data, listing);
      // The close is what tells the client that the listing is complete, and the final reply
      // follows on the control connection.
      close(data);
      send_text(control, "226 Done\r\n");
    }
    // With the default 502 this block is skipped and no ABOR is waited for.
    if (verb == "RETR" && reply[0] == '1' && data_listener_ >= 0) {
      int data = accept_within_limit(data_listener_);
      std::string abort;
      // This command is read outside the loop in serve(), so it has to be recorded here to appear
      // in finish(). The entry for ABOR in `replies`, if any, is not consulted.
      if (read_command(control, &abort)) commands_.push_back(abort);
      close(data);
      send_text(control, "426 Transfer cut\r\n226 ABOR done\r\n");
    }
  }

  void serve() {
    int control = accept_within_limit(listener_);
    if (control < 0) return;
    send_text(control, greeting);
    // Commands are not read while the flood runs. It ends when the client drops the connection or
    // after ten seconds.
    if (!flood.empty()) send_without_end(control, flood, 0);
    std::string command;
    while (!stall_after_greeting && read_command(control, &command)) {
      commands_.push_back(command);
      // The command is recorded before the check, so the verb that triggers the hang-up is still
      // in the list from finish().
      if (command.substr(0, command.find(' ')) == hang_up_on) break;
      answer(control, command);
      // Leaves the loop after the QUIT reply has been sent, without waiting for the client to
      // close.
      if (command == "QUIT") break;
    }
    // A stalled server reads on without answering until the client gives up.
    while (stall_after_greeting && read_command(control, &command)) {
      commands_.push_back(command);
      // Counted in this loop alone, so commands_seen() stays 0 for a server that is not stalled.
      ++commands_seen_;
    }
    close(control);
    if (data_listener_ >= 0) close(data_listener_);
  }

  int listener_ = -1;
  // -1 means no passive reply has been granted yet. Otherwise it stays open after a transfer until
  // the next passive command or the end of serve().
  int data_listener_ = -1;
  uint16_t port_ = 0;
  uint16_t data_port_ = 0;
  // Filled by the server thread without a lock, so tests read it after finish().
  std::vector<uint16_t> data_ports_;
  std::thread thread_;
  std::vector<std::string> commands_;
  // Atomic because a test polls it while the server thread is running; commands_ itself is read
  // after the join.
  std::atomic<int> commands_seen_{0};
};

// Writes the script, runs the client to its end on the calling thread and returns what it wrote.
// The file names are relative, so callers put a ScopedTempDir in scope first.
std::string run(const std::string& script, uint16_t port, const FtpLimits& limits = kLimits,
                const std::string& host = "127.0.0.1") {
  write_file("sizetags.ftp", script);
  run_ftp_client(*platform::current_folder(), "sizetags.ftp", host, port, "sizetags.tmp", limits);
  return read_file("sizetags.tmp");
}

// The first two lines supply USER and PASS and are not echoed in the transcript; the commands
// after them are. "dir" reaches the server as LIST with the quotes removed.
constexpr const char* kScript = "anonymous\r\nsecret@pw.example\r\ndir \"/a b/c.zip\"\r\nquit\r\n";

TEST(FtpClient, LogsInListsAndQuitsWithTheDialogueInTheTranscript) {
  ScopedTempDir dir;
  ScriptedServer server;
  // A multi-line reply ends at the line with the same code and a blank, here "220 ready". That
  // line ends in a bare LF, yet the transcript is expected to close it with CRLF.
  server.greeting = "220-Welcome\r\n220-  second line\r\n220 ready\n";
  server.replies["PASS"] = "230-Hello\r\n230 Logged in\r\n";
  // Covers three line forms: ended by CRLF, ended by LF alone, and left without an end but holding
  // a CR inside. In the transcript each gets a CRLF, and the inner CR is kept.
  server.listing = "-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\nbare lf\nlast\rline";
  // A 1xx answer makes the server wait for ABOR, which brings the abort path of the client into
  // play.
  server.replies["RETR"] = "150 Opening BINARY mode data connection\r\n";
  uint16_t port = server.start();
  // The old text must be gone entirely. A file overwritten without being truncated could leave its
  // tail behind.
  write_file("sizetags.tmp", "an older transcript, longer than the new one will be ......");
  std::string transcript = run(kScript, port);
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"USER anonymous", "PASS secret@pw.example",
                                                       "EPSV", "LIST /a b/c.zip", "EPSV",
                                                       "RETR /a b/c.zip", "ABOR", "QUIT"}));
  // Fatal on a mismatch, because the expected transcript below indexes both ports.
  ASSERT_EQ(server.data_ports().size(), 2u);
  // The file is asked for once listed, and its transfer ended at once; the
  // reply to ABOR comes before QUIT's.
  EXPECT_EQ(transcript,
            "220-Welcome\r\n220-  second line\r\n220 ready\r\n"
            "331 Password please\r\n230-Hello\r\n230 Logged in\r\n"
            "dir \"/a b/c.zip\"\r\n"
            "229 Extended (|||" +
                std::to_string(server.data_ports()[0]) +
                "|)\r\n150 Here it comes\r\n"
                "-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\nbare lf\r\nlast\rline\r\n"
                "226 Done\r\n229 Extended (|||" +
                std::to_string(server.data_ports()[1]) +
                "|)\r\nretr \"/a b/c.zip\"\r\n150 Opening BINARY mode data connection\r\n"
                "426 Transfer cut\r\n"
                "quit\r\n226 ABOR done\r\n221 Bye\r\n");
}

// A transcript cut by a failed write could be read as a whole one: it is
// not left at all, and neither is an earlier one.
TEST(FtpClient, ATranscriptThatCannotBeWrittenWholeIsNotLeft) {
  // With 0 the first write is meant to fail; with 3 some of the transcript has already been
  // written, so a partial file would have to be removed.
  for (int good_writes : {0, 3}) {
    ScriptedServer server;
    server.listing = "-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\n";
    uint16_t port = server.start();
    testing_support::MemoryFolder folder;
    folder.files["SIZETAGS.FTP"] = kScript;
    folder.files["sizetags.tmp"] = "an earlier transcript";
    folder.writes_failing_after = good_writes;
    run_ftp_client(folder, "SIZETAGS.FTP", "127.0.0.1", port, "SIZETAGS.TMP", kLimits);
    server.finish();
    EXPECT_EQ(folder.files.count("SIZETAGS.TMP"), 0u) << good_writes;
    // This name differs from the transcript's only in letter case. It is a separate entry in the
    // folder, and its contents must survive the failed run.
    EXPECT_EQ(folder.files["sizetags.tmp"], "an earlier transcript") << good_writes;
  }
}

TEST(FtpClient, PassiveFallbackConnectsToTheControlPeerWhateverTheReplyNames) {
  ScopedTempDir dir;
  ScriptedServer server;
  server.replies["EPSV"] = "500 EPSV not understood\r\n";
  // Nothing listens on 10.9.8.7 here: the listing arrives only if the client
  // ignores the address and uses the control connection's peer.
  server.replies["PASV"] = "227 Entering Passive Mode (10,9,8,7,%H,%L).\r\n";
  server.listing = "-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\n";
  uint16_t port = server.start();
  std::string transcript = run(kScript, port);
  std::vector<std::string> commands = server.finish();
  // Fatal, since the indexes below need all nine. EPSV and then PASV come before the listing at 2
  // and 3, and PASV comes again before RETR at 6. RETR is refused here, so no ABOR adds to the
  // count.
  ASSERT_EQ(commands.size(), 9u);
  EXPECT_EQ(commands[2], "EPSV");
  EXPECT_EQ(commands[3], "PASV");
  EXPECT_EQ(commands[6], "PASV");
  EXPECT_EQ(commands[7], "RETR /a b/c.zip");
  EXPECT_NE(transcript.find("150 Here it comes\r\n-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\n226 Done"),
            std::string::npos)
      << transcript;
}

TEST(FtpClient, AnEmptyPathListsWithoutArgument) {
  ScopedTempDir dir;
  ScriptedServer server;
  uint16_t port = server.start();
  // Also exercises the script parser: leading blanks, an upper-case verb and "bye" are taken like
  // "dir" and "quit". With no path there is no file to look for, so neither SIZE nor RETR follows
  // the empty listing.
  run("anonymous\r\npw\r\n  DIR \"\"\r\nbye\r\n", port);
  EXPECT_EQ(server.finish(),
            (std::vector<std::string>{"USER anonymous", "PASS pw", "EPSV", "LIST", "QUIT"}));
}

TEST(FtpClient, OverIpv6UsesEpsvOnlyAndTheControlPeer) {
  struct Case {
    const char* label;
    std::string epsv_reply;
    std::vector<std::string> commands;
    std::string transcript_part;
  } cases[] = {
      {"EPSV answered",
       "229 Extended (|||%P|)\r\n",
       {"USER anonymous", "PASS secret@pw.example", "EPSV", "LIST /a b/c.zip", "EPSV",
        "RETR /a b/c.zip", "QUIT"},
       "150 Here it comes\r\n-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\n226 Done\r\n"},
      // PASV names IPv4 addresses only: no falling back to it.
      // ... and without a listing the client asks SIZE.
      {"EPSV refused",
       "500 Not here\r\n",
       {"USER anonymous", "PASS secret@pw.example", "EPSV", "TYPE I", "SIZE /a b/c.zip", "QUIT"},
       "500 Not here\r\nKeine Datenverbindung: kein passiver Modus.\r\nsize \"/a b/c.zip\"\r\n"
       "502 Not here\r\n502 Not here\r\nquit\r\n"},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    ScriptedServer server;
    // Puts the data listeners on ::1 as well, so the listing arrives only if the client opens its
    // data connection over IPv6 too.
    server.ipv6 = true;
    server.replies["EPSV"] = c.epsv_reply;
    server.listing = "-rw-r--r-- 1 o g 42 Dec 20 c.zip\r\n";
    uint16_t port = server.start();
    std::string transcript = run(kScript, port, kLimits, "::1");
    EXPECT_EQ(server.finish(), c.commands) << c.label;
    // Searches for a part of the transcript, because the EPSV replies elsewhere in it carry port
    // numbers that change from run to run.
    EXPECT_NE(transcript.find(c.transcript_part), std::string::npos) << c.label << transcript;
  }
}

TEST(FtpClient, ServerTextOutsideTheReplyFormIsMarked) {
  ScopedTempDir dir;
  ScriptedServer server;
  // Imitates an echoed command, a listing line and a message of the client. None starts with a
  // reply code, so each must get the "| " mark. The first two precede any coded line and the third
  // sits inside the open 220- reply, so all of it is still one greeting and USER is sent once,
  // after "220 ready".
  server.greeting =
      "dir \"/a b/c.zip\"\r\n-rw-r--r-- 1 o g 7777777 Dec 20 c.zip\r\n220-Hi\r\n"
      "Unbekannter Host x\r\n220 ready\r\n";
  uint16_t port = server.start();
  std::string transcript = run(kScript, port);
  server.finish();
  std::string start =
      "| dir \"/a b/c.zip\"\r\n| -rw-r--r-- 1 o g 7777777 Dec 20 c.zip\r\n220-Hi\r\n"
      "| Unbekannter Host x\r\n220 ready\r\n331 Password please\r\n";
  EXPECT_EQ(transcript.substr(0, start.size()), start) << transcript;
}

TEST(FtpClient, EscapesInThePathAreDecodedForTheServer) {
  ScopedTempDir dir;
  ScriptedServer server;
  uint16_t port = server.start();
  // "%20" becomes a blank, while in "100%.zip" the "%" is followed by ".", which is no hex digit,
  // so it stays. The server gets the decoded path and the transcript keeps the path as the script
  // wrote it.
  std::string transcript = run("anonymous\r\npw\r\ndir \"/a%20b/100%.zip\"\r\nquit\r\n", port);
  EXPECT_EQ(server.finish(),
            (std::vector<std::string>{"USER anonymous", "PASS pw", "EPSV", "LIST /a b/100%.zip",
                                      "TYPE I", "SIZE /a b/100%.zip", "QUIT"}));
  EXPECT_NE(transcript.find("dir \"/a%20b/100%.zip\"\r\n"), std::string::npos) << transcript;
}

// A listing without a line for the file (a symbolic link on some servers, a
// name with a blank on others) is followed by SIZE in binary type; a listing
// that names the file, or a folder's listing, is not.
TEST(FtpClient, AsksSizeWhenTheListingNamesNoFile) {
  // A file sized is asked for (RETR, refused here).
  const std::vector<std::string> with_size = {"USER anonymous",
                                              "PASS pw",
                                              "EPSV",
                                              "LIST /pub/my file.zip",
                                              "TYPE I",
                                              "SIZE /pub/my file.zip",
                                              "EPSV",
                                              "RETR /pub/my file.zip",
                                              "QUIT"};
  // The "other names only" case guards against matching by the last word of a line: the listing
  // has "my" and "file.zip" as separate entries, and neither is "my file.zip".
  struct Case {
    const char* label;
    std::string path, listing;
    std::vector<std::string> commands;
  } cases[] = {
      {"empty listing", "/pub/my%20file.zip", "", with_size},
      {"other names only", "/pub/my%20file.zip",
       "-rw-r--r-- 1 o g 42 Dec 20 my\r\n-rw-r--r-- 1 o g 42 Dec 20 file.zip\r\n", with_size},
      {"a line for the file",
       "/pub/my%20file.zip",
       "-rw-r--r-- 1 o g 42 Dec 20 my file.zip\r\n",
       {"USER anonymous", "PASS pw", "EPSV", "LIST /pub/my file.zip", "EPSV",
        "RETR /pub/my file.zip", "QUIT"}},
      {"a folder", "/pub/", "", {"USER anonymous", "PASS pw", "EPSV", "LIST /pub/", "QUIT"}},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    ScriptedServer server;
    server.replies["TYPE"] = "200 Binary it is\r\n";
    server.replies["SIZE"] = "213 17000\r\n";
    server.listing = c.listing;
    uint16_t port = server.start();
    std::string transcript = run("anonymous\r\npw\r\ndir \"" + c.path + "\"\r\nquit\r\n", port);
    EXPECT_EQ(server.finish(), c.commands) << c.label;
    // The sequence with SIZE has nine commands and the other two have seven and five, so more than
    // seven marks the cases that ask for it.
    bool asked = c.commands.size() > 7;
    std::string exchange =
        "226 Done\r\nsize \"" + c.path + "\"\r\n200 Binary it is\r\n213 17000\r\n229 ";
    // Compares the result of the search with `asked`, so the cases without SIZE also fail if the
    // exchange does appear. The exchange stops at "229 ", the start of the passive reply for RETR,
    // because a changing port follows.
    EXPECT_EQ(transcript.find(exchange) != std::string::npos, asked) << c.label << transcript;
  }
}

TEST(FtpClient, RefusesCommandsWithLineBreaksOrNul) {
  // The paths hold the forbidden bytes both raw and escaped, so the check has to come after
  // decoding: "%0D" followed by "DELE b" would otherwise reach the server as a command of its own.
  // The NUL path needs its explicit length of 4, as the string would end at the NUL without it.
  for (std::string path :
       {std::string("/a\rDELE b"), std::string("/a\0b", 4), std::string("/a%0DDELE b"),
        std::string("/a%0a"), std::string("/a%00")}) {
    ScopedTempDir dir;
    ScriptedServer server;
    uint16_t port = server.start();
    std::string transcript = run("anonymous\r\npw\r\ndir \"" + path + "\"\r\nquit\r\n", port);
    // Not even EPSV is sent: the refusal comes before a data connection is asked for, and the
    // script then goes on to its quit.
    EXPECT_EQ(server.finish(), (std::vector<std::string>{"USER anonymous", "PASS pw", "QUIT"}));
    EXPECT_EQ(transcript,
              "220 ready\r\n331 Password please\r\n230 Logged in\r\n"
              "Befehl abgelehnt: Zeilenende oder NUL im Befehl.\r\nquit\r\n221 Bye\r\n");
  }
}

TEST(FtpClient, RefusedLoginQuitsWithoutRunningTheScript) {
  ScopedTempDir dir;
  ScriptedServer server;
  server.replies["PASS"] = "530 Login incorrect.\r\n";
  uint16_t port = server.start();
  std::string transcript = run(kScript, port);
  EXPECT_EQ(server.finish(),
            (std::vector<std::string>{"USER anonymous", "PASS secret@pw.example", "QUIT"}));
  // QUIT was sent, but no "quit" line is echoed, which shows that it did not come from the script.
  EXPECT_EQ(transcript,
            "220 ready\r\n331 Password please\r\n530 Login incorrect.\r\n"
            "Anmeldung fehlgeschlagen.\r\n221 Bye\r\n");
}

TEST(FtpClient, ASilentServerIsGivenUpAfterTheIdleLimit) {
  ScopedTempDir dir;
  ScriptedServer server;
  server.stall_after_greeting = true;
  uint16_t port = server.start();
  auto started = std::chrono::steady_clock::now();
  std::string transcript = run(kScript, port, FtpLimits{2000, 300});
  auto took = std::chrono::steady_clock::now() - started;
  // After the timeout the client closes without sending QUIT. That close also ends the server's
  // read loop, so finish() can return.
  EXPECT_EQ(server.finish(), (std::vector<std::string>{"USER anonymous"}));
  EXPECT_EQ(transcript, "220 ready\r\nKeine Antwort seit 300 Millisekunden, Abbruch.\r\n");
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(5));
}

TEST(FtpClient, ASilentDataConnectionIsGivenUpAfterTheIdleLimit) {
  ScopedTempDir dir;
  ScriptedServer server;
  server.stall_listing = true;
  uint16_t port = server.start();
  std::string transcript = run(kScript, port, FtpLimits{2000, 300});
  server.finish();
  std::string end = "150 Here it comes\r\nKeine Antwort seit 300 Millisekunden, Abbruch.\r\n";
  // The sizes are unsigned: with a shorter transcript the subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(transcript.size(), end.size());
  EXPECT_EQ(transcript.substr(transcript.size() - end.size()), end) << transcript;
}

// Keeps the connect and idle timeouts of kLimits and replaces the three limits on the session as a
// whole.
FtpLimits shortened(int session_ms, int64_t transcript_bytes, int64_t line_bytes) {
  FtpLimits limits = kLimits;
  limits.session_timeout_ms = session_ms;
  limits.transcript_limit_bytes = transcript_bytes;
  limits.reply_line_limit_bytes = line_bytes;
  return limits;
}

// The min keeps the subtraction from wrapping: asked for 52 bytes of a 10-byte text, it returns
// all 10.
std::string ending(const std::string& text, size_t size) {
  return text.substr(text.size() - std::min(size, text.size()));
}

TEST(FtpClient, AReplyLineOverTheLimitEndsTheRun) {
  // The limit is 1000 bytes without the line end. "220 " and 997 more make 1001 and are refused;
  // with 996 they make exactly 1000 and are taken. The endless line has no LF, so the limit must
  // be applied to a line still incomplete.
  struct Case {
    const char* label;
    std::string greeting;
    std::string flood;
    bool over_limit;
    std::string transcript_start;
  } cases[] = {
      {"endless line", "220 ", std::string(4096, 'x'), true, ""},
      {"long line", "220 " + std::string(997, 'x') + "\r\n", "", true, ""},
      {"long line of a multi-line reply", "220-a\r\n" + std::string(1001, 'x') + "\n", "", true,
       "220-a\r\n"},
      {"a line at the limit is taken", "220 " + std::string(996, 'x') + "\r\n", "", false,
       "220 " + std::string(996, 'x') + "\r\n331 Password please\r\n"},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    ScriptedServer server;
    server.greeting = c.greeting;
    server.flood = c.flood;
    uint16_t port = server.start();
    std::string transcript = run(kScript, port, shortened(10000, 1 << 20, 1000));
    server.finish();
    EXPECT_EQ(transcript.substr(0, c.transcript_start.size()), c.transcript_start) << c.label;
    if (!c.over_limit) continue;
    EXPECT_EQ(transcript, c.transcript_start + "Antwortzeile mit mehr als 1000 Bytes, Abbruch.\r\n")
        << c.label;
  }
}

TEST(FtpClient, AFullTranscriptIsCutAndClosedByALineSayingSo) {
  {
    ScopedTempDir dir;
    ScriptedServer server;
    server.greeting = "220-a\r\n";
    server.flood = "220-more\r\n";
    uint16_t port = server.start();
    std::string transcript = run(kScript, port, shortened(10000, 1000, 1000));
    EXPECT_EQ(server.finish(), std::vector<std::string>{});
    // Rebuilds what the server sent: 7 bytes, then 10 per line. The cut at 1000 leaves 993 after
    // the first line, which is 99 whole lines and the 3 bytes "220". As that falls inside a line,
    // a CRLF comes before the note.
    std::string lines = "220-a\r\n";
    while (lines.size() < 1000) lines += "220-more\r\n";
    EXPECT_EQ(transcript,
              lines.substr(0, 1000) + "\r\nMitschrift hat 1000 Bytes erreicht, Abbruch.\r\n");
  }
  {
    ScopedTempDir dir;
    ScriptedServer server;
    server.listing = "-rw-r--r-- 1 o g 5 Dec 20 other.zip\r\n";
    server.endless_listing = true;
    uint16_t port = server.start();
    std::string transcript = run(kScript, port, shortened(10000, 100000, 1000));
    std::vector<std::string> commands = server.finish();
    EXPECT_EQ(commands.back(), "LIST /a b/c.zip");  // no QUIT after the cut
    // The 50 bytes allowed beyond the limit are the note, 46 characters and its CRLF, plus the
    // CRLF in front of it.
    EXPECT_LE(transcript.size(), 100000u + 50);
    std::string note = "\nMitschrift hat 100000 Bytes erreicht, Abbruch.\r\n";
    EXPECT_EQ(ending(transcript, note.size()), note);
    EXPECT_NE(transcript.find("150 Here it comes\r\n" + server.listing + server.listing),
              std::string::npos);
  }
}

TEST(FtpClient, TheSessionLimitEndsARunThatNeverFallsSilent) {
  struct Case {
    const char* label;
    std::string flood;
    bool endless_listing;
  } cases[] = {
      {"a listing of one byte every 20 ms", "", true},
      {"an endless multi-line reply", "220-more\r\n", false},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    ScriptedServer server;
    server.flood = c.flood;
    server.listing = "-";
    server.endless_listing = c.endless_listing;
    // 20 ms between bytes is far below the idle limit of 2000 ms, so the idle timeout has no
    // reason to fire and the session limit must end the run.
    server.listing_pause_ms = 20;
    uint16_t port = server.start();
    auto started = std::chrono::steady_clock::now();
    std::string transcript = run(kScript, port, shortened(500, 1 << 30, 1000));
    auto took = std::chrono::steady_clock::now() - started;
    server.finish();
    // 52 is the length of the expected text including both of its CRLFs.
    EXPECT_EQ(ending(transcript, 52), "\r\nSitzung dauert schon 500 Millisekunden, Abbruch.\r\n")
        << c.label;
    EXPECT_GE(took, std::chrono::milliseconds(500)) << c.label;
    EXPECT_LT(took, std::chrono::seconds(5)) << c.label;
  }
}

TEST(FtpLimits, EnvironmentOverridesOnlyWithAPositiveNumber) {
  // The environment belongs to the whole process, so each variable set here is removed again
  // before the test ends.
  setenv("SIZETAGS_FTP_IDLE_TIMEOUT_MS", "250", 1);
  setenv("SIZETAGS_FTP_CONNECT_TIMEOUT_MS", "-5", 1);
  FtpLimits limits = ftp_limits();
  EXPECT_EQ(limits.idle_timeout_ms, 250);
  EXPECT_EQ(limits.connect_timeout_ms, kFtpConnectTimeoutMs);
  // Trailing characters make the value invalid as a whole; it is not read as 12.
  setenv("SIZETAGS_FTP_IDLE_TIMEOUT_MS", "12x", 1);
  unsetenv("SIZETAGS_FTP_CONNECT_TIMEOUT_MS");
  limits = ftp_limits();
  EXPECT_EQ(limits.idle_timeout_ms, kFtpIdleTimeoutMs);
  EXPECT_EQ(limits.connect_timeout_ms, kFtpConnectTimeoutMs);
  unsetenv("SIZETAGS_FTP_IDLE_TIMEOUT_MS");
  setenv("SIZETAGS_FTP_SESSION_TIMEOUT_MS", "1500", 1);
  // Larger than 32 bits can hold, so it would come back changed if the value were narrowed on the
  // way.
  setenv("SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES", "5000000000", 1);
  setenv("SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES", "0", 1);
  limits = ftp_limits();
  EXPECT_EQ(limits.session_timeout_ms, 1500);
  EXPECT_EQ(limits.transcript_limit_bytes, 5000000000);
  EXPECT_EQ(limits.reply_line_limit_bytes, kFtpReplyLineLimitBytes);
  unsetenv("SIZETAGS_FTP_SESSION_TIMEOUT_MS");
  unsetenv("SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES");
  unsetenv("SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES");
  // The defaults return once the variables are gone, so the limits are read from the environment
  // on each call.
  limits = ftp_limits();
  EXPECT_EQ(limits.session_timeout_ms, kFtpSessionTimeoutMs);
  EXPECT_EQ(limits.transcript_limit_bytes, kFtpTranscriptLimitBytes);
}

// In a process of its own: a stop is for the rest of the process.
TEST(FtpClient, AnEarlyStopEndsASessionWaitingOnItsServerAtOnce) {
  // The exit code carries the result: 0 for a prompt end, 1 for a late one, 2 if no command
  // reached the server. _exit skips destructors, among them that of the std::async future, which
  // would wait for a client still running.
  EXPECT_EXIT(
      {
        ScopedTempDir dir;
        ScriptedServer server;
        server.stall_after_greeting = true;
        uint16_t port = server.start();
        auto client = std::async(std::launch::async, [port] {
          // All of these limits lie far beyond the five seconds allowed below, so a prompt end can
          // be due only to the stop.
          return run(kScript, port, FtpLimits{30000, 30000, 60000});
        });
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.commands_seen() == 0 && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (server.commands_seen() == 0) _exit(2);  // the client never asked
        auto stopped = std::chrono::steady_clock::now();
        platform::stop_run_early();
        bool prompt = client.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        server.finish();
        _exit(prompt && std::chrono::steady_clock::now() - stopped < std::chrono::seconds(5) ? 0
                                                                                             : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A listener that never accepts, its queue filled: a connect to it waits.
int unanswering_listener(uint16_t* port, std::vector<int>* queued) {
  int listener = listen_on_loopback(port);
  // Calling listen again on the same socket lowers the backlog of 4 to 0, so that a few
  // connections are enough to fill the queue.
  if (listener < 0 || listen(listener, 0) != 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(*port);
  for (int i = 0; i < 4; ++i) {
    // Non-blocking, because the connects that find the queue full would otherwise hold up this
    // function. Their results are ignored, and the descriptors go to `queued`, still open, to keep
    // their places.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    queued->push_back(fd);
  }
  return listener;
}

TEST(FtpClient, AnEarlyStopEndsASessionStillConnectingAtOnce) {
  // Exit code 2 means the listener could not be set up, and 3 that the client ended before the
  // stop, so its connect was not held back.
  EXPECT_EXIT(
      {
        ScopedTempDir dir;
        uint16_t port = 0;
        std::vector<int> queued;
        if (unanswering_listener(&port, &queued) < 0) _exit(2);
        auto started = std::chrono::steady_clock::now();
        auto client = std::async(std::launch::async, [port] {
          return run(kScript, port, FtpLimits{30000, 30000, 60000});
        });
        // Still connecting after a while: the queue holds the connect back.
        if (client.wait_for(std::chrono::milliseconds(500)) == std::future_status::ready) _exit(3);
        platform::stop_run_early();
        bool prompt = client.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        _exit(prompt && std::chrono::steady_clock::now() - started < std::chrono::seconds(6) ? 0
                                                                                             : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FtpClient, NoListenerMeansNoConnection) {
  ScopedTempDir dir;
  uint16_t port = 0;
  // Opening and closing a listener yields a port number that was free a moment ago and has nothing
  // listening on it, so the connect is refused at once.
  close(listen_on_loopback(&port));
  EXPECT_EQ(run(kScript, port), "Keine Verbindung mit 127.0.0.1: Connection refused\r\n");
}

TEST(FtpClient, AServerThatHangsUpEndsTheTranscript) {
  ScopedTempDir dir;
  ScriptedServer server;
  // The server records PASS and closes without a reply. The client must notice the closed
  // connection while waiting, well before the idle limit.
  server.hang_up_on = "PASS";
  uint16_t port = server.start();
  std::string transcript = run(kScript, port);
  server.finish();
  EXPECT_EQ(transcript, "220 ready\r\n331 Password please\r\nVerbindung vom Server beendet.\r\n");
}

TEST(FtpClient, MissingScriptIsNoted) {
  ScopedTempDir dir;
  // Called directly because run() would write the script first. No server is started: the
  // transcript holds nothing about a failed connection, so the script is read before any connect.
  run_ftp_client(*platform::current_folder(), "sizetags.ftp", "127.0.0.1", 1, "sizetags.tmp",
                 kLimits);
  EXPECT_EQ(read_file("sizetags.tmp"), "Skriptdatei nicht lesbar.\r\n");
}

}  // namespace
}  // namespace ftp
