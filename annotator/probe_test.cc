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
  bool run_fetcher(platform::Folder& folder, const std::vector<std::string>& arguments) override {
    runs.push_back(arguments);
    if (runs.size() > starts_left) return false;
    bool head = arguments.size() == 2;
    const std::map<std::string, std::string>& files = head ? head_files : get_files;
    for (const auto& [name, bytes] : files) platform::write_whole_file(folder, name, bytes);
    return true;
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
  size_t starts_left = SIZE_MAX;  // runs after these find no process to start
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
      {"length 0, the download fails", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 500 Oops\r\nContent-Length: 17000\r\n\r\n", 2, Outcome::sized, 0,
       SizeSource::header, 200},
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

  // A doubtful length 0 stands as the header said it.
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n";
  Measurement zero = measure_http("http://h/a", folder, runner);
  EXPECT_EQ(zero.outcome, Outcome::sized);
  EXPECT_EQ(zero.size, 0);
  EXPECT_EQ(zero.source, SizeSource::header);
}

// pagefetch passes a busy server's wait on; each run is made once more
// after it, when the run grants the wait, and never a third time.
TEST(HttpProbe, ABusyServerIsAskedAgainOncePerRun) {
  const std::string busy = "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 2\r\n\r\n";
  for (bool granted : {true, false}) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.grants_waits = granted;
    for (auto* files : {&runner.head_files, &runner.get_files}) {
      (*files)["pagefetch.dummy"] = busy;
      (*files)["pagefetch.retry"] = "2000\r\nbusy.example\r\n";
    }
    Measurement m = measure_http("http://busy.example/a", folder, runner);
    EXPECT_EQ(runner.runs.size(), granted ? 4u : 2u) << granted;
    EXPECT_EQ(runner.waits, (std::vector<std::string>{"busy.example 2000", "busy.example 2000"}));
    EXPECT_EQ(m.outcome, Outcome::failure_status);
    EXPECT_EQ(m.status, 429);
    EXPECT_EQ(folder.files.count("pagefetch.retry"), 0u);
  }
  // A file of another form asks for nothing.
  MemoryFolder folder;
  CannedRunner runner;
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n";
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
    bool run_fetcher(platform::Folder& folder, const std::vector<std::string>& arguments) override {
      if (runs.size() == 2) {
        head_files = {{"pagefetch.dummy", "HTTP/1.1 200 OK\r\nContent-Length: 2500\r\n\r\n"}};
      }
      return CannedRunner::run_fetcher(folder, arguments);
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
  runner.head_files["pagefetch.original"] =
      "HTTP/1.0 301 Moved\r\nLocation: http://h/b\r\nlocation:  http://h/c\r\n\r\n";
  Measurement m = measure_http("http://h/a", folder, runner);
  EXPECT_EQ(m.redirections, (std::vector<std::string>{" http://h/b", "  http://h/c"}));

  runner.fetcher_found = false;
  runner.runs.clear();
  Measurement missing = measure_http("http://h/a", folder, runner);
  EXPECT_TRUE(missing.fetcher_missing);
  EXPECT_TRUE(runner.runs.empty());
  EXPECT_EQ(missing.outcome, Outcome::no_answer);
}

// A run that could not be started is no answer of the server: whichever
// run it is, the link stays unmeasured, never sized from what came before.
TEST(HttpProbe, AFetcherThatCannotBeStartedLeavesTheLinkUnmeasured) {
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
  for (const Case& c : cases) {
    MemoryFolder folder;
    CannedRunner runner;
    runner.head_files["pagefetch.dummy"] = c.head;
    runner.get_files["pagefetch.dummy"] = c.get;
    runner.starts_left = c.starts;
    Measurement m = measure_http("http://h/a", folder, runner);
    EXPECT_EQ(m.outcome, Outcome::unmeasured) << c.label;
    EXPECT_EQ(m.fault, MachineFault::no_child) << c.label;
    EXPECT_EQ(m.size, -1) << c.label;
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
