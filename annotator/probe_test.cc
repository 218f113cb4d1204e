// probe_test -- the http and ftp probes measure through a runner that leaves
// canned result files in a folder kept in memory, so each outcome is checked
// without a network or a disk.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "testing/memory_folder.h"

namespace annotator {
namespace {

using testing_support::MemoryFolder;

// Leaves, for each run, the files scripted for it and remembers its arguments.
class CannedRunner : public ProbeRunner {
 public:
  bool fetcher_available() override { return fetcher_found; }
  MachineFault run_fetcher(platform::Folder& folder, FetchRun run,
                           const std::vector<std::string>& arguments) override {
    runs.push_back(arguments);
    bool failing = runs.size() > starts_left;
    if (failing && fault == MachineFault::no_child) return fault;
    // A run that ends otherwise may have left its files, or some of them.
    bool head = run == FetchRun::header;
    const std::map<std::string, std::string>& files = head ? head_files : get_files;
    for (const auto& [name, bytes] : files) platform::write_whole_file(folder, name, bytes);
    return failing ? fault : MachineFault::none;
  }
  bool wait_to_retry(const std::string& host, uint64_t delay_ms) override {
    waits.push_back(host + " " + std::to_string(delay_ms));
    return grants_waits;
  }
  void server_limits_visitors() override { ++limited; }
  bool wait_for_ftp_room(const std::string& host, uint64_t back_off_ms) override {
    return wait_to_retry(host, back_off_ms);
  }
  void run_ftp_client(platform::Folder& folder, const std::string& host, uint16_t port) override {
    std::string script = platform::read_start_of_file(folder, "sizetags.ftp", 1000);
    ftp_runs.push_back(host + ":" + std::to_string(port) + " " + script);
    size_t run = ftp_runs.size() - 1;
    platform::write_whole_file(folder, "SIZETAGS.TMP",
                               run < transcripts.size() ? transcripts[run] : transcript);
  }

  bool fetcher_found = true;
  size_t starts_left = SIZE_MAX;  // runs after these end with `fault`
  MachineFault fault = MachineFault::no_child;
  std::map<std::string, std::string> head_files, get_files;
  std::string transcript;
  std::vector<std::string> transcripts;  // each client run's in turn, then `transcript`
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> ftp_runs;
  bool grants_waits = true;
  std::vector<std::string> waits;
  int limited = 0;  // busy answers that named no wait
};

TEST(HttpProbe, OutcomesOfTheHeaderAndDownloadRuns) {
  const std::string ok_length = "HTTP/1.0 200 OK\r\nContent-Length: 123456\r\n\r\n";
  struct Case {
    const char* label;
    std::string head, get;
    size_t runs;
    Outcome outcome;
    double size;
    SizeSource source;
    int status;
  } cases[] = {
      {"length in the header", ok_length, "", 1, Outcome::sized, 123456, SizeSource::header, 200},
      {"no length: the body of the download", "HTTP/1.0 200 OK\r\n\r\n",
       "HTTP/1.0 200 OK\r\n\r\n0123456789", 2, Outcome::sized, 10, SizeSource::download_after_ok,
       200},
      {"no length, no 200 OK", "HTTP/1.0 200 Fine\r\n\r\n", "HTTP/1.0 200 Fine\r\n\r\nab", 2,
       Outcome::sized, 2, SizeSource::download_after_other, 200},
      // A HEAD 404 or length 0 stands only when the download agrees.
      {"404 with a length", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\n",
       "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here!", 2, Outcome::not_found_sized,
       -1, SizeSource::header, 404},
      {"404 without a length", "HTTP/1.1 404 Not Found\r\n\r\n", "HTTP/1.1 404 Not Found\r\n\r\n",
       2, Outcome::not_found, -1, SizeSource::header, 404},
      {"HEAD 404, GET serves it", "HTTP/1.1 404 Not Found\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Length: 17000\r\n\r\n", 2, Outcome::sized, 17000,
       SizeSource::download_after_other, 200},
      {"length 0, the download agrees", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", 2, Outcome::sized, 0, SizeSource::header,
       200},
      {"length 0, the download has 17000", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Length: 17000\r\n\r\n", 2, Outcome::sized, 17000,
       SizeSource::download_after_ok, 200},
      // A length 0 that the download cannot confirm is no size.
      {"length 0, the download fails", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 500 Oops\r\nContent-Length: 17000\r\n\r\n", 2, Outcome::failure_status, -1,
       SizeSource::header, 500},
      {"redirection left unresolved", "HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n", "", 1,
       Outcome::failure_status, -1, SizeSource::header, 302},
      {"failure status after the download", "HTTP/1.0 500 Oops\r\n\r\n",
       "HTTP/1.0 500 Oops\r\n\r\n", 2, Outcome::failure_status, -1, SizeSource::header, 500},
      {"no answer at all", "", "", 1, Outcome::no_answer, -1, SizeSource::header, 0},
  };
  for (const Case& c : cases) {
    MemoryFolder folder;
    folder.files["PAGEFETCH.DUMMY"] = "an answer to an earlier link";
    folder.files["pagefetch.original"] = "HTTP/1.0 301 Moved\r\nLocation: http://old/\r\n\r\n";
    CannedRunner runner;
    if (!c.head.empty()) runner.head_files["pagefetch.dummy"] = c.head;
    if (!c.get.empty()) runner.get_files["pagefetch.dummy"] = c.get;
    Measurement m = measure_http("http://h/a b", folder, runner);
    EXPECT_EQ(runner.runs.size(), c.runs) << c.label;
    EXPECT_EQ(runner.runs[0], (std::vector<std::string>{"-head", "===http://h/a%20b"})) << c.label;
    EXPECT_EQ(m.kind, ProbeKind::http) << c.label;
    EXPECT_EQ(m.outcome, c.outcome) << c.label;
    EXPECT_EQ(m.status, c.status) << c.label;
    if (c.outcome == Outcome::sized) {
      EXPECT_EQ(m.size, c.size) << c.label;
      EXPECT_EQ(m.source, c.source) << c.label;
      EXPECT_TRUE(m.redirections.empty()) << c.label;
    }
    // An earlier link's answers are never read; what the length test needs
    // is left behind empty, as on disk.
    EXPECT_EQ(folder.files.count("PAGEFETCH.DUMMY"), 0u) << c.label;
    EXPECT_EQ(folder.files.count("pagefetch.dummy"), 1u) << c.label;
  }
}

// A download run that fails before an answer leaves no response file: the
// header run's answer is never measured in its place.
TEST(HttpProbe, ADownloadWithoutAnAnswerMeasuresNothing) {
  MemoryFolder folder;
  CannedRunner runner;
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\n\r\n";
  Measurement lengthless = measure_http("http://h/a", folder, runner);
  EXPECT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(lengthless.outcome, Outcome::no_answer);
  EXPECT_EQ(folder.files.count("pagefetch.dummy"), 0u);

  // A doubtful length 0 whose check gets no answer is no size either.
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
  Measurement zero = measure_http("http://h/a", folder, runner);
  EXPECT_EQ(zero.outcome, Outcome::no_answer);
  EXPECT_EQ(zero.size, -1);
}

// What pagefetch told of a fetch without an answer reaches the record, and
// its file does not stay.
TEST(HttpProbe, TheReasonOfAFetchWithoutAnAnswer) {
  struct Case {
    std::string told;
    NetworkFailure failure;
    std::string reason;
  } cases[] = {
      {"secure\r\ncertificate verify failed (certificate has expired)\r\n", NetworkFailure::secure,
       "certificate verify failed (certificate has expired)"},
      {"time\r\nidle time limit (2000 ms)\r\n", NetworkFailure::time_limit,
       "idle time limit (2000 ms)"},
      {"host\r\nunknown host\r\n", NetworkFailure::unknown_host, "unknown host"},
      {"connect\r\nConnection refused\r\n", NetworkFailure::no_connection, "Connection refused"},
      {"", NetworkFailure::none, ""},
  };
  for (const Case& c : cases) {
    MemoryFolder folder;
    folder.files["pagefetch.failure"] = "time\r\nleft by an earlier link\r\n";
    CannedRunner runner;
    if (!c.told.empty()) runner.head_files["pagefetch.failure"] = c.told;
    Measurement m = measure_http("http://h/a", folder, runner);
    EXPECT_EQ(m.outcome, Outcome::no_answer) << c.told;
    EXPECT_EQ(m.network_failure, c.failure) << c.told;
    EXPECT_EQ(m.failure_reason, c.reason) << c.told;
    EXPECT_EQ(folder.files.count("pagefetch.failure"), 0u) << c.told;
  }
}

// An answer that came but whose length is none of the file's says why.
TEST(HttpProbe, AnswersWithoutAUsableSize) {
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Case {
    const char* label;
    std::string head, get;
    SizeProblem problem;
  } cases[] = {
      {"204 with a length", "HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n",
       "HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n", SizeProblem::no_body},
      {"a cut chunk stream", chunked, chunked + "5\r\nhel", SizeProblem::chunks_broken},
      {"206 of an unknown total", "HTTP/1.1 200 OK\r\n\r\n",
       "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/*\r\n\r\nabc",
       SizeProblem::unknown_total},
      {"HEAD 200 without a length, an empty download", "HTTP/1.1 200 OK\r\n\r\n", "",
       SizeProblem::empty_download},
  };
  for (const Case& c : cases) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.head_files["pagefetch.dummy"] = c.head;
    runner.get_files["pagefetch.dummy"] = c.get;
    Measurement m = measure_http("http://h/a", folder, runner);
    EXPECT_EQ(runner.runs.size(), 2u) << c.label;
    EXPECT_EQ(m.outcome, Outcome::no_usable_size) << c.label;
    EXPECT_EQ(m.size_problem, c.problem) << c.label;
  }
}

// An HTML page's HEAD answer is checked by a download run, which follows a
// refresh to the file; a page that does not refresh keeps its HEAD answer.
TEST(HttpProbe, ADownloadPageThatRefreshesIsMeasuredAtItsTarget) {
  const std::string page_head =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 139\r\n\r\n";
  const std::string page = page_head + "<meta http-equiv=refresh content=\"0;url=/f.zip\">";
  for (bool refreshes : {true, false}) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.head_files["pagefetch.dummy"] = page_head;
    if (refreshes) {
      runner.get_files["pagefetch.dummy"] = "HTTP/1.1 200 OK\r\nContent-Length: 4000\r\n\r\n";
      runner.get_files["pagefetch.original"] = page;
      runner.get_files["pagefetch.redirected"] = "/f.zip\r\n";
    } else {
      runner.get_files["pagefetch.dummy"] = page_head + std::string(139, 'p');
    }
    Measurement m = measure_http("http://h/download", folder, runner);
    EXPECT_EQ(runner.runs.size(), 2u);
    EXPECT_EQ(m.outcome, Outcome::sized);
    EXPECT_EQ(m.size, refreshes ? 4000 : 139);
    EXPECT_EQ(m.source, refreshes ? SizeSource::download_after_ok : SizeSource::header);
    EXPECT_EQ(m.redirections,
              refreshes ? std::vector<std::string>{" /f.zip"} : std::vector<std::string>{});
  }
}

// pagefetch passes a busy server's wait on; each run is made once more
// after it, when the run grants the wait, and never a third time.
TEST(HttpProbe, ABusyServerIsAskedAgainOncePerRun) {
  const std::string busy = "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 2\r\n\r\n";
  for (bool granted : {true, false}) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.grants_waits = granted;
    // Both runs stay busy on every try. The retry file holds the wait in milliseconds, then the
    // host, and those two values come back in waits.
    for (auto* files : {&runner.head_files, &runner.get_files}) {
      (*files)["pagefetch.dummy"] = busy;
      (*files)["pagefetch.retry"] = "2000\r\nbusy.example\r\n";
    }
    Measurement m = measure_http("http://busy.example/a", folder, runner);
    // Granted: header, header again, download, download again make 4. Refused: one header and one
    // download make 2, as the refusal does not stop the download.
    EXPECT_EQ(runner.runs.size(), granted ? 4u : 2u) << granted;
    // Two requests in both rounds, one for each kind of run: the repeated run leaves a retry file
    // too, but no further wait is asked for it.
    EXPECT_EQ(runner.waits, (std::vector<std::string>{"busy.example 2000", "busy.example 2000"}));
    EXPECT_EQ(m.outcome, Outcome::failure_status);
    EXPECT_EQ(m.status, 429);
    EXPECT_EQ(folder.files.count("pagefetch.retry"), 0u);
  }
  // A file of another form asks for nothing.
  MemoryFolder folder;
  CannedRunner runner;
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n";
  // The first line is not a number of milliseconds, so the length 5 is taken at once and no wait
  // is requested.
  runner.head_files["pagefetch.retry"] = "soon\r\nh\r\n";
  EXPECT_EQ(measure_http("http://h/a", folder, runner).size, 5);
  EXPECT_TRUE(runner.waits.empty());
}

// A busy server that names no wait (a limit on requests) is asked again
// after 1 s, then 2 s, 4 s, ... for as long as the run grants the waits;
// each such answer tells the runner that the server limits its visitors.
TEST(HttpProbe, ALimitingServerIsAskedAgainAfterAGrowingBackOff) {
  const std::string busy = "HTTP/1.1 503 Service Temporarily Unavailable\r\n\r\n";
  MemoryFolder folder;
  struct CountedRunner : CannedRunner {
    bool wait_to_retry(const std::string& host, uint64_t delay_ms) override {
      CannedRunner::wait_to_retry(host, delay_ms);
      return waits.size() <= granted;
    }
    size_t granted = 3;
  } runner;
  runner.head_files["pagefetch.dummy"] = busy;
  runner.head_files["pagefetch.retry"] = "\r\nhttp://busy.example:080\r\n";
  runner.get_files = runner.head_files;
  Measurement m = measure_http("http://busy.example:080/a", folder, runner);
  // The header run's three waits, the fourth refused; the download run's
  // first wait, refused.
  EXPECT_EQ(runner.waits, (std::vector<std::string>{
                              "http://busy.example:080 1000", "http://busy.example:080 2000",
                              "http://busy.example:080 4000", "http://busy.example:080 8000",
                              "http://busy.example:080 1000"}));
  EXPECT_EQ(runner.runs.size(), 4u + 1u);
  EXPECT_EQ(runner.limited, 5);
  EXPECT_EQ(m.outcome, Outcome::failure_status);
  EXPECT_EQ(m.status, 503);

  // Once the server lets it through, the answer is measured.
  MemoryFolder second_folder;
  struct ThenOk : CannedRunner {
    MachineFault run_fetcher(platform::Folder& folder, FetchRun run,
                             const std::vector<std::string>& arguments) override {
      if (runs.size() == 2) {
        head_files = {{"pagefetch.dummy", "HTTP/1.1 200 OK\r\nContent-Length: 2500\r\n\r\n"}};
      }
      return CannedRunner::run_fetcher(folder, run, arguments);
    }
  } patient;
  patient.head_files = runner.head_files;
  Measurement sized = measure_http("http://busy.example/a", second_folder, patient);
  EXPECT_EQ(patient.waits, (std::vector<std::string>{"http://busy.example:080 1000",
                                                     "http://busy.example:080 2000"}));
  EXPECT_EQ(sized.outcome, Outcome::sized);
  EXPECT_EQ(sized.size, 2500);
}

TEST(HttpProbe, RedirectionNoticesAndAMissingFetcher) {
  MemoryFolder folder;
  CannedRunner runner;
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n";
  // Two notices in one file, the second with a lower-case name and two blanks. Both are found, and
  // the text after the colon keeps its blanks.
  runner.head_files["pagefetch.original"] =
      "HTTP/1.0 301 Moved\r\nLocation: http://h/b\r\nlocation:  http://h/c\r\n\r\n";
  Measurement m = measure_http("http://h/a", folder, runner);
  EXPECT_EQ(m.redirections, (std::vector<std::string>{" http://h/b", "  http://h/c"}));

  runner.fetcher_found = false;
  runner.runs.clear();
  Measurement missing = measure_http("http://h/a", folder, runner);
  EXPECT_TRUE(missing.fetcher_missing);
  EXPECT_TRUE(runner.runs.empty());
  // A missing fetcher is told by its own flag beside no_answer, unlike a failed start, which gives
  // unmeasured.
  EXPECT_EQ(missing.outcome, Outcome::no_answer);
}

// A run that could not be started, was killed from outside or could not
// write its files is no answer of the server: whichever run it is, the link
// stays unmeasured, never sized from what came before or what it left.
TEST(HttpProbe, AFetcherThatDidNotEndByItselfLeavesTheLinkUnmeasured) {
  const std::string ok_length = "HTTP/1.0 200 OK\r\nContent-Length: 77\r\n\r\n";
  struct Case {
    const char* label;
    std::string head, get;
    size_t starts;
  } cases[] = {
      {"the header run", ok_length, "", 0},
      {"the download run for a missing length", "HTTP/1.0 200 OK\r\n\r\n", "", 1},
      {"the download run for a doubtful 404", "HTTP/1.1 404 Not Found\r\n\r\n", "", 1},
      {"the download run for a length of 0", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", "", 1},
  };
  for (MachineFault fault :
       {MachineFault::no_child, MachineFault::child_killed, MachineFault::fetcher_unwritten}) {
    for (const Case& c : cases) {
      MemoryFolder folder;
      CannedRunner runner;
      runner.head_files["pagefetch.dummy"] = c.head;
      runner.get_files["pagefetch.dummy"] = c.get.empty() ? ok_length : c.get;
      runner.starts_left = c.starts;
      runner.fault = fault;
      Measurement m = measure_http("http://h/a", folder, runner);
      EXPECT_EQ(m.outcome, Outcome::unmeasured) << c.label;
      EXPECT_EQ(m.fault, fault) << c.label;
      EXPECT_EQ(m.size, -1) << c.label;
    }
  }
}

TEST(FtpProbe, SizesAndProblemsFromTheTranscript) {
  struct Case {
    const char* label;
    std::string target, transcript;
    size_t client_runs;
    Outcome outcome;
    double size;
    FtpProblem problem;
    std::string transcript_file;
  } cases[] = {
      {"listing line", "ftp://h.example/pub/f.zip",
       "230 ok\r\ndir \"/pub/f.zip\"\r\n-rw-r--r-- 1 o g 4321 Dec 20 12:00 f.zip\r\n", 1,
       Outcome::sized, 4321, FtpProblem::ftp_problem, ""},
      {"busy", "ftp://h.example/f.zip", "530 too many\r\n", 1, Outcome::ftp_problem, -1,
       FtpProblem::busy, ""},
      {"listed, but not handed out", "ftp://h.example/pub/f.zip",
       "230 ok\r\ndir \"/pub/f.zip\"\r\n-rw------- 1 o g 5555 Dec 20 12:00 f.zip\r\n"
       "retr \"/pub/f.zip\"\r\n550 Failed to open file.\r\n",
       1, Outcome::ftp_problem, -1, FtpProblem::no_access, ""},
      {"nothing recognised", "ftp://h.example/f.zip", "hello\r\n", 1, Outcome::ftp_problem, -1,
       FtpProblem::ftp_problem, "SIZETAGS.TMP"},
      {"host refused before any run", "ftp://user@h.example/f.zip", "", 0, Outcome::ftp_problem, -1,
       FtpProblem::host_not_found, ""},
  };
  for (const Case& c : cases) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.transcript = c.transcript;
    Measurement m = measure_ftp(c.target, folder, runner);
    EXPECT_EQ(runner.ftp_runs.size(), c.client_runs) << c.label;
    EXPECT_EQ(m.kind, ProbeKind::ftp) << c.label;
    EXPECT_EQ(m.outcome, c.outcome) << c.label;
    if (c.outcome == Outcome::sized) {
      EXPECT_EQ(m.size, c.size) << c.label;
    } else {
      EXPECT_EQ(m.ftp_problem, c.problem) << c.label;
    }
    EXPECT_EQ(m.transcript_file, c.transcript_file) << c.label;
    // The script stays in the folder, as the client was handed it.
    EXPECT_EQ(folder.files["SIZETAGS.FTP"].substr(0, 11), "anonymous\r\n") << c.label;
    if (c.client_runs > 0) {
      EXPECT_NE(runner.ftp_runs[0].find("anonymous\r\n"), std::string::npos) << c.label;
    }
  }
}

// A 421 greeting is the server's "later": the session is tried again after
// each wait for room the run grants, with a back-off that doubles.
TEST(FtpProbe, AGreetingOf421IsTriedAgainWhileTheRunGrantsRoom) {
  const std::string later = "421 There are too many connections from your internet address.\r\n";
  const std::string listed =
      "220 ready\r\n230 ok\r\ndir \"/pub/f.zip\"\r\n-rw-r--r-- 1 o g 4321 Dec 20 12:00 f.zip\r\n";
  for (bool granted : {true, false}) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.grants_waits = granted;
    runner.transcripts = {later, later};
    runner.transcript = listed;
    Measurement m = measure_ftp("ftp://H.example:0021/pub/f.zip", folder, runner);
    if (granted) {
      EXPECT_EQ(runner.waits, (std::vector<std::string>{"h.example:21 1000", "h.example:21 2000"}));
      EXPECT_EQ(m.outcome, Outcome::sized);
      EXPECT_EQ(m.size, 4321);
    } else {
      EXPECT_EQ(runner.waits, (std::vector<std::string>{"h.example:21 1000"}));
      EXPECT_EQ(m.outcome, Outcome::ftp_problem);
      EXPECT_EQ(m.ftp_problem, FtpProblem::ftp_problem);
      EXPECT_EQ(m.listing_line, "");
    }
  }
  // A 421 later in the session is no greeting: no second try.
  MemoryFolder folder;
  CannedRunner runner;
  runner.transcript = "220 ready\r\n421 Timeout.\r\n";
  measure_ftp("ftp://h.example/pub/f.zip", folder, runner);
  EXPECT_TRUE(runner.waits.empty());
  EXPECT_EQ(runner.ftp_runs.size(), 1u);
}

}  // namespace
}  // namespace annotator
