// probe_test -- the http and ftp probes measure through a runner that leaves
// canned result files, so each outcome is checked without a network.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "annotator/ftp_probe.h"
#include "annotator/http_probe.h"
#include "testing/scoped_temp_dir.h"

namespace annotator {
namespace {

using testing_support::read_file;
using testing_support::ScopedTempDir;
using testing_support::write_file;

// Leaves, for each run, the files scripted for it and remembers its arguments.
class CannedRunner : public ProbeRunner {
 public:
  bool fetcher_available() override { return fetcher_found; }
  void run_fetcher(const std::vector<std::string>& arguments) override {
    runs.push_back(arguments);
    bool head = arguments.size() == 2;
    const std::map<std::string, std::string>& files = head ? head_files : get_files;
    for (const auto& [name, bytes] : files) write_file(name, bytes);
  }
  void run_ftp_client(const std::string& host, uint16_t port) override {
    ftp_runs.push_back(host + ":" + std::to_string(port) + " " + read_file("SIZETAGS.FTP"));
    write_file("SIZETAGS.TMP", transcript);
  }

  bool fetcher_found = true;
  std::map<std::string, std::string> head_files, get_files;
  std::string transcript;
  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> ftp_runs;
};

TEST(HttpProbe, OutcomesOfTheHeaderAndDownloadRuns) {
  const std::string ok_length = "HTTP/1.0 200 OK\r\nContent-Length: 123456\r\n\r\n";
  struct Case {
    const char* label;
    std::string head, get, original;
    size_t runs;
    bool has_size;
    double size;
    std::string marker, console_text, log_tag;
  } cases[] = {
      {"length in the header", ok_length, "", "", 1, true, 123456, "", "", ""},
      {"no length: the body of the download", "HTTP/1.0 200 OK\r\n\r\n",
       "HTTP/1.0 200 OK\r\n\r\n0123456789", "", 2, true, 10, "*", "", ""},
      {"no length, no 200 OK", "HTTP/1.0 200 Fine\r\n\r\n", "HTTP/1.0 200 Fine\r\n\r\nab", "", 2,
       true, 2, "#", "", ""},
      // A HEAD 404 or length 0 stands only when the download agrees.
      {"404 with a length", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\n",
       "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here!", "", 2, false, -1, "",
       " not existent", "    Error 404 "},
      {"404 without a length", "HTTP/1.1 404 Not Found\r\n\r\n", "HTTP/1.1 404 Not Found\r\n\r\n",
       "", 2, false, -1, "", " not found", "    not found "},
      {"HEAD 404, GET serves it", "HTTP/1.1 404 Not Found\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Length: 17000\r\n\r\n", "", 2, true, 17000, "#", "", ""},
      {"length 0, the download agrees", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n", "", 2, true, 0, "", "", ""},
      {"length 0, the download has 17000", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Length: 17000\r\n\r\n", "", 2, true, 17000, "*", "", ""},
      {"length 0, the download fails", "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.0 500 Oops\r\nContent-Length: 17000\r\n\r\n", "", 2, true, 0, "", "", ""},
      {"redirection left unresolved", "HTTP/1.0 302 Found\r\nLocation: /x\r\n\r\n", "", "", 1,
       false, -1, "", " Error 302", "    Error 302 "},
      {"failure status after the download", "HTTP/1.0 500 Oops\r\n\r\n",
       "HTTP/1.0 500 Oops\r\n\r\n", "", 2, false, -1, "", " Error 500", "    Error 500 "},
      {"no answer at all", "", "", "", 1, false, -1, "", " not existent", " not existent "},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    CannedRunner runner;
    if (!c.head.empty()) runner.head_files["pagefetch.dummy"] = c.head;
    if (!c.get.empty()) runner.get_files["pagefetch.dummy"] = c.get;
    Measurement m = measure_http("http://h/a b", runner);
    EXPECT_EQ(runner.runs.size(), c.runs) << c.label;
    EXPECT_EQ(runner.runs[0], (std::vector<std::string>{"-head", "===http://h/a%20b"})) << c.label;
    EXPECT_EQ(m.has_size, c.has_size) << c.label;
    if (c.has_size) {
      EXPECT_EQ(m.size, c.size) << c.label;
      EXPECT_EQ(m.marker, c.marker) << c.label;
      EXPECT_TRUE(m.number_before_placeholder) << c.label;
    }
    EXPECT_EQ(m.console_text, c.console_text) << c.label;
    EXPECT_EQ(m.log_tag, c.log_tag) << c.label;
  }
}

TEST(HttpProbe, RedirectionNoticesAndAMissingFetcher) {
  ScopedTempDir dir;
  CannedRunner runner;
  runner.head_files["pagefetch.dummy"] = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n";
  runner.head_files["pagefetch.original"] =
      "HTTP/1.0 301 Moved\r\nLocation: http://h/b\r\nlocation:  http://h/c\r\n\r\n";
  Measurement m = measure_http("http://h/a", runner);
  EXPECT_EQ(m.size_log_lines,
            (std::vector<std::string>{std::string(20, ' ') + "Redirection! http://h/b",
                                      std::string(20, ' ') + "Redirection!  http://h/c"}));

  runner.fetcher_found = false;
  runner.runs.clear();
  Measurement missing = measure_http("http://h/a", runner);
  EXPECT_TRUE(missing.fetcher_missing);
  EXPECT_TRUE(runner.runs.empty());
  EXPECT_EQ(missing.console_text, " not existent");
}

TEST(FtpProbe, SizesAndProblemsFromTheTranscript) {
  struct Case {
    const char* label;
    std::string target, transcript;
    size_t client_runs;
    bool has_size;
    double size;
    std::string console_text, log_tag, copied;
  } cases[] = {
      {"listing line", "ftp://h.example/pub/f.zip",
       "230 ok\r\ndir \"/pub/f.zip\"\r\n-rw-r--r-- 1 o g 4321 Dec 20 12:00 f.zip\r\n", 1, true,
       4321, "", "", ""},
      {"busy", "ftp://h.example/f.zip", "530 too many\r\n", 1, false, -1, "FTP too busy ",
       "     FTP busy ", ""},
      {"nothing recognised", "ftp://h.example/f.zip", "hello\r\n", 1, false, -1, "FTP problem ",
       "  FTP problem ", "SIZETAGS.TMP"},
      {"host refused before any run", "ftp://user@h.example/f.zip", "", 0, false, -1,
       "Unkown host ", " Unknown host ", ""},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    CannedRunner runner;
    runner.transcript = c.transcript;
    Measurement m = measure_ftp(c.target, runner);
    EXPECT_EQ(runner.ftp_runs.size(), c.client_runs) << c.label;
    EXPECT_EQ(m.has_size, c.has_size) << c.label;
    if (c.has_size) {
      EXPECT_EQ(m.size, c.size) << c.label;
    }
    EXPECT_FALSE(m.number_before_placeholder) << c.label;
    EXPECT_EQ(m.console_text, c.console_text) << c.label;
    EXPECT_EQ(m.log_tag, c.log_tag) << c.label;
    EXPECT_EQ(m.log_copy_file, c.copied) << c.label;
  }
}

TEST(Measurement, EncodedAndDecodedAlike) {
  Measurement m = failure("FTP problem x", "  FTP problem ");
  m.size = 12.5;
  m.status = 404;
  m.fetcher_missing = true;
  m.fetcher_console = std::string("a\0b\r\n", 5);
  m.size_log_lines = {"one", ""};
  m.failure_log_lines = {"FTP Problem session log:"};
  m.log_copy_file = "SIZETAGS.TMP";
  Measurement back;
  ASSERT_TRUE(decoded(encoded(m), &back));
  EXPECT_EQ(encoded(back), encoded(m));
  EXPECT_EQ(back.fetcher_console, m.fetcher_console);
  std::string cut = encoded(m);
  cut.pop_back();
  EXPECT_FALSE(decoded(cut, &back));
  EXPECT_FALSE(decoded(encoded(m) + "x", &back));
}

}  // namespace
}  // namespace annotator
