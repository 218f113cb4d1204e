// usage -- what `pagefetch --help` and `pagefetch --version` print.
#include "fetcher/usage.h"

#include <string>

#include "common/info_request.h"
#include "fetcher/fetch_run.h"

namespace fetcher {

namespace {

// Holds the help text and prints it, or a version line, through common::print_info. The text is
// one constant: the compiler joins the adjacent literals, so each line needs its own \n, and "\\"
// prints a single backslash. Its facts are written out by hand and have to be kept in step with
// the code, such as the five redirections that kRedirectionLimit sets in run_driver.cc and the
// timeout variables that time_limits.h describes.
constexpr const char* kUsage =
    "Usage: pagefetch [-head |-get ][===]URL [filename]\n"
    "       pagefetch --help | -h | --version\n"
    "\n"
    "Fetches URL with one HTTP/1.0 request (HEAD after -head, else GET) and\n"
    "\"Connection: close\"; https URLs over TLS, with the server's certificate and\n"
    "host name checked. Up to five Location redirections are followed, and HTML\n"
    "download pages that refresh to another address count as such. The URL is read\n"
    "as browsers read it (\\ is /, dot segments removed); user:password@ before the\n"
    "host goes to that host only, as Basic authorization. \"===\" right before the\n"
    "URL selects quiet mode: no banner and no logs; a failure then waits 6 seconds\n"
    "for a key instead of 60.\n"
    "\n"
    "Reads no file but the CA certificates. Writes, in the current directory:\n"
    "  filename            the body of the last answer (default pagefetch.out)\n"
    "  pagefetch.dummys    the raw bytes of the last answer\n"
    "  pagefetch.dummy     a copy of them: status line, header, empty line, body\n"
    "  pagefetch.original  the first answer that redirected\n"
    "  pagefetch.redirected, pagefetch.modified\n"
    "                      quiet mode: the last Location, the Last-Modified date\n"
    "  pagefetch.failure   quiet mode: why a network failure ended the run\n"
    "\n"
    "Environment:\n"
    "  PAGEFETCH_CONNECT_TIMEOUT_MS, PAGEFETCH_IDLE_TIMEOUT_MS,\n"
    "  PAGEFETCH_FETCH_TIMEOUT_MS    time limits, in milliseconds\n"
    "  PAGEFETCH_MAX_RESPONSE_BYTES  the largest answer received, in bytes\n"
    "  SSL_CERT_FILE, SSL_CERT_DIR   CA certificates for https (else the system's)\n"
    "\n"
    "Console: the texts of pagefetch are ASCII, and URLs and answers are shown as\n"
    "they come, in every locale; files are written byte for byte.\n"
    "\n"
    "Exit code 0 after a completed run, 1 after a missing host, a file that could\n"
    "not be written or a network failure (a server that sends nothing within a time\n"
    "limit included).\n"
    "Manual: man pagefetch (in the sources man/pagefetch.1)\n";

}  // namespace

void print_usage() {
  common::print_info(kUsage);
}

// The version number comes from kVersion, while the date behind it is fixed text that has to be
// edited separately.
void print_version() {
  // Starting from a std::string makes each + join text. The joined string is a temporary that
  // lives until this statement ends, so the pointer from c_str() is valid during the call but not
  // after it.
  common::print_info((std::string("pagefetch Version ") + kVersion + " - 2006 Okt. 31").c_str());
}

}  // namespace fetcher
