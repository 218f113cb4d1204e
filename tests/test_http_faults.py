"""test_http_faults -- sizetags and pagefetch against HTTP servers that misbehave.

A scripted server on loopback that stalls, resets, loops, sends without end or
sends hostile Location values. Every run must end with a clear outcome."""

import os
import re
import subprocess
import time
import unittest

from e2e_support import PAGEFETCH, SIZETAGS, crlf, mask_stamps, split_closing
from pagefetch_support import PagefetchTest, request
from scripted_http_server import Reply

SANITIZED = os.environ.get("SANITIZED") == "1"
MIB = 1024 * 1024
BLOCK = bytes(range(256)) * 256  # 64 KiB
OK_HEAD = b"HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n"
NO_LENGTH = b"HTTP/1.0 200 OK\r\n\r\n"
# Short limits, so that every fault ends within seconds.
LIMITS = {"PAGEFETCH_IDLE_TIMEOUT_MS": "2000", "PAGEFETCH_CONNECT_TIMEOUT_MS": "2000",
          "PAGEFETCH_FETCH_TIMEOUT_MS": "4000", "PAGEFETCH_MAX_RESPONSE_BYTES": "1000000"}


def generated(header, blocks, block=BLOCK):
    """A Reply whose body is `blocks` times `block`, made while it is sent."""
    def data():
        yield header
        for _ in range(blocks):
            yield block
    return Reply(data)


def peak_kib(report_file) -> int:
    with open(report_file) as f:
        return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", f.read()).group(1))


class MeasuredRun:
    """A program run under /usr/bin/time -v: its result, peak memory and time."""

    def __init__(self, test, program, *args, env=None, timeout=300):
        report = test.path("time.report")
        if SANITIZED:
            # AddressSanitizer keeps freed blocks (256 MiB by default) to catch
            # late uses; that would be measured here as the program's memory.
            options = os.environ.get("ASAN_OPTIONS", "")
            env = (env or {}) | {"ASAN_OPTIONS": options + ":quarantine_size_mb=0"}
        started = time.monotonic()
        self.result = subprocess.run(["/usr/bin/time", "-v", "-o", report, program, *args],
                                     cwd=test.dir, stdin=subprocess.DEVNULL,
                                     capture_output=True, timeout=timeout,
                                     env={**os.environ, **(env or {})})
        self.seconds = time.monotonic() - started
        self.peak_mib = peak_kib(report) / 1024
        os.remove(report)
        test.assertEqual(self.result.stderr, b"")
        print(f"\n  {os.path.basename(program)} {' '.join(args)[-40:]}: "
              f"peak {self.peak_mib:.1f} MiB, {self.seconds:.1f} s", end=" ")


class FaultyServerTest(PagefetchTest):
    """sizetags over a page whose first link meets a fault and whose second
    is served normally: the fault gets its report and the run goes on."""

    def annotate(self, server, first_path, env=LIMITS):
        base = f"http://127.0.0.1:{server.port}"
        links = [f'<a href="{base}{first_path}">MB?</a>', f'<a href="{base}/ok">MB?</a>']
        self.clear()
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", *links))
        started = time.monotonic()
        result = subprocess.run([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=120, env={**os.environ, **env})
        seconds = time.monotonic() - started
        self.assertEqual(result.stderr, b"")
        console = result.stdout.split(b"Platzhalter: MB?\r\n", 1)[1]
        console, (link_count, sized, _) = split_closing(self, console)
        log = mask_stamps(self.read("SIZETAGS.LOG")).split(b"Datei: p.htm\r\n", 1)[1]
        page = self.read("SIZETAGS.OUT").split(b"\r\n")[1:3]
        self.assertEqual((link_count, sized), (2, sum(out != line.encode()
                                                      for out, line in zip(page, links))))
        return base, console, log, page, seconds

    def test_first_link_faulty_second_measured(self):
        trickle = NO_LENGTH + b"t" * 100000
        server = self.serve({
            "/ok": Reply(OK_HEAD),
            "/silent": Reply(OK_HEAD, stall=60),
            "/half-length": Reply(OK_HEAD + b"body", stall_after_header=60),
            ("HEAD", "/half"): Reply(NO_LENGTH),
            ("GET", "/half"): Reply(NO_LENGTH + b"body", stall_after_header=60),
            ("HEAD", "/reset"): Reply(NO_LENGTH),
            ("GET", "/reset"): Reply(NO_LENGTH + b"r" * 10000, chunks=1000, chunk_delay=0.1,
                                     reset_after=3000),
            "/loop-a": Reply(b"HTTP/1.0 302 Found\r\nLocation: /loop-b\r\n\r\n"),
            "/loop-b": Reply(b"HTTP/1.0 302 Found\r\nLocation: /loop-a\r\n\r\n"),
            ("HEAD", "/endless"): Reply(NO_LENGTH),
            ("GET", "/endless"): generated(NO_LENGTH, 4096),
            ("HEAD", "/trickle"): Reply(NO_LENGTH),
            ("GET", "/trickle"): Reply(trickle, chunks=100, chunk_delay=0.05),
        })
        loop = "".join(f" {n}. redirection, new start with: /loop-{'ab'[n % 2]}\r\n"
                       for n in range(1, 7))
        cases = [
            # first link, its console after the link (a pattern), its log tag or
            # report (a pattern), whether its size is written into the page
            ("/silent", re.escape("No answer from the server within the idle time limit (2000 ms)."
                                  "\r\nError: 10060 Calling: recv()\r\n"
                                  " Server hat nicht rechtzeitig geantwortet\r\n"),
             r" not existent ", False),
            ("/half-length", re.escape(" 5000 5.000 Bytes\r\n"), r"         5000 ", True),
            # a download run measures the body received, never the header
            ("/half", re.escape(" 0 0 Bytes\r\n"), r"            0 ", True),
            ("/reset", r" ([12]981) \S+ \S+\r\n", r"         [12]981 ", True),
            ("/loop-a", re.escape(loop + "Too much (>5) redirections!\r\n\r\n Error 302\r\n"),
             r"    Error 302 ", False),
            ("/endless", re.escape("Download ended at the size limit (1000000 bytes).\r\n"
                                   " 999981 977 KB\r\n"), r"       999981 ", True),
            ("/trickle", r"Download ended at the time limit \(4000 ms\)\.\r\n (\d+) \d\S* \S+\r\n",
             r"\s+\d+ ", True),
        ]
        for path, console_pattern, log_pattern, measured in cases:
            with self.subTest(path):
                base, console, log, page, seconds = self.annotate(server, path)
                first, second = f"{base}{path}", f"{base}/ok"
                print(f"\n  sizetags, first link {path}: {seconds:.1f} s", end=" ")
                self.assertLess(seconds, 30)
                self.assertRegex(console, re.escape(first.encode()) + console_pattern.encode()
                                 + re.escape((second + " 5000 5.000 Bytes\r\n").encode()) + b"$")
                marker = r"\*" if path in ("/half", "/reset", "/endless", "/trickle") else ""
                first_log = (log_pattern + re.escape(first)
                             + (r" \(" + marker + r"[^)]+" + marker + r"\)" if measured else ""))
                if path == "/silent":
                    first_log += re.escape("\r\n" + " " * 20 + "Reason: no answer within the "
                                           "idle time limit (2000 ms)")
                self.assertRegex(log, (r"^D T" + first_log + r"\r\n"
                                       + re.escape(f"D T         5000 {second} (5.000 Bytes)\r\n")
                                       + "$").encode())
                self.assertEqual(b"MB?" not in page[0], measured)
                self.assertEqual(page[1], f'<a href="{second}">5.000 Bytes</a>'.encode())
        self.assertEqual(len([r for r in server.requests if r.path.startswith("/loop")]), 6)

    def test_hostile_location_reaches_the_run_log_as_it_came(self):
        location = "/n\x00ul%0d%0a x"
        server = self.serve({"/ok": Reply(OK_HEAD),
                             "/moved": Reply(b"HTTP/1.0 302 Found\r\nLocation: "
                                             + location.encode("latin-1") + b"\r\n\r\n"),
                             "/n%00ul%0d%0a%20x": Reply(OK_HEAD)})
        base, console, log, page, _ = self.annotate(server, "/moved")
        self.assertEqual(console, (f"{base}/moved 1. redirection, new start with: {location}\r\n"
                                   f" 5000 5.000 Bytes\r\n{base}/ok 5000 5.000 Bytes\r\n")
                         .encode("latin-1"))
        self.assertEqual(log, (f"D T         5000 {base}/moved (5.000 Bytes)\r\n"
                               f"{' ' * 20}Redirection! {location}\r\n"
                               f"D T         5000 {base}/ok (5.000 Bytes)\r\n").encode("latin-1"))
        self.assertEqual(page[0], f'<a href="{base}/moved">5.000 Bytes</a>'.encode())

    def test_endless_header_ends_at_1_mib(self):
        """A header that never ends (one endless line, or endless lines) is cut
        at 1 MiB as at the size limit, for HEAD and GET alike, however large
        the size limit; memory stays small."""
        endless_line = generated(b"HTTP/1.0 200 OK\r\nX-Filler: ", 100 * 16, b"x" * 65536)
        endless_lines = generated(b"HTTP/1.0 200 OK\r\n", 100 * 16, b"X-Filler: yes\r\n" * 4096)
        server = self.serve({"/long": endless_line, "/lines": endless_lines})
        limits = LIMITS | {"PAGEFETCH_MAX_RESPONSE_BYTES": str(200 * MIB)}
        cut = b"Download ended at the size limit (1048576 bytes).\r\n"
        for path in ("/long", "/lines"):
            url = f"http://127.0.0.1:{server.port}{path}"
            for method in ("-head ", ""):
                with self.subTest(path=path, method=method):
                    self.clear()
                    fetch = MeasuredRun(self, PAGEFETCH, f"{method}==={url}", env=limits)
                    self.assertLess(fetch.seconds, 10)
                    self.assertEqual((fetch.result.returncode, fetch.result.stdout), (0, cut))
                    self.assertEqual(os.path.getsize(self.path("pagefetch.dummys")), MIB)
                    self.assertEqual(os.path.getsize(self.path("pagefetch.dummy")), MIB)
                    self.assertEqual(self.read("pagefetch.out"), b"")  # no separator, no body
                    if not SANITIZED:
                        self.assertLess(fetch.peak_mib, 32)
        self.clear()
        url = f"http://127.0.0.1:{server.port}/long"
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", f'<a href="{url}">MB?</a>'))
        run = MeasuredRun(self, SIZETAGS, "p.htm", env=limits)
        # an answer without a header end is measured whole, as it was stored
        self.assertIn(f"{url}{cut.decode()}{cut.decode()} 1048576 1.024 KB\r\n".encode(),
                      run.result.stdout)
        if not SANITIZED:
            self.assertLess(run.peak_mib, 64)

    def test_head_answer_is_stored_up_to_its_header_end(self):
        server = self.serve({("HEAD", "/f"): Reply(OK_HEAD + b"a body HEAD must not have" * 1000)})
        result = self.pagefetch(f"-head ===127.0.0.1:{server.port}/f", env=LIMITS)
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        self.assertEqual(self.read("pagefetch.dummy"), OK_HEAD)
        self.assertEqual(self.read("pagefetch.out"), b"")

    def test_response_of_1_gib_without_a_length(self):
        server = self.serve({("HEAD", "/big"): Reply(NO_LENGTH),
                             ("GET", "/big"): generated(NO_LENGTH, 16 * 1024)})
        url = f"http://127.0.0.1:{server.port}/big"
        fetch = MeasuredRun(self, PAGEFETCH, f"==={url}")
        self.assertEqual((fetch.result.returncode, fetch.result.stdout), (0, b""))
        self.assertEqual(os.path.getsize(self.path("pagefetch.out")), 1024 * MIB)
        self.assertLess(fetch.peak_mib, 32)
        self.clear()
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", f'<a href="{url}">MB?</a>'))
        run = MeasuredRun(self, SIZETAGS, "p.htm")
        self.assertIn(f"{url} {1024 * MIB} 1.024 MB\r\n".encode(), run.result.stdout)
        self.assertLess(run.peak_mib, 64)


class LimitTest(PagefetchTest):
    """The size and fetch time limits end a download as a receive error does:
    the bytes so far are the response, and the cut is reported."""

    in_memory = True

    def test_limits_cut_the_download_and_say_so(self):
        trickle = NO_LENGTH + b"t" * 100000
        server = self.serve({"/endless": generated(NO_LENGTH, 4096),
                             "/trickle": Reply(trickle, chunks=100, chunk_delay=0.05),
                             "/half": Reply(NO_LENGTH + b"body", stall_after_header=60),
                             "/small": Reply(NO_LENGTH + b"s" * 5000)})
        cases = [
            ("endless", {"PAGEFETCH_MAX_RESPONSE_BYTES": "100000"},
             b"Download ended at the size limit (100000 bytes).\r\n", 100000),
            ("trickle", {"PAGEFETCH_FETCH_TIMEOUT_MS": "1000"},
             b"Download ended at the time limit (1000 ms).\r\n", None),
            # a stall ends at the fetch time limit when that comes before the idle limit
            ("half", {"PAGEFETCH_FETCH_TIMEOUT_MS": "1000", "PAGEFETCH_IDLE_TIMEOUT_MS": "60000"},
             b"Download ended at the time limit (1000 ms).\r\n", len(NO_LENGTH)),
            # a response exactly as long as the limit is whole, not cut
            ("small", {"PAGEFETCH_MAX_RESPONSE_BYTES": "5019"}, b"", 5019),
            # settings that are no positive number leave the built-in limits
            ("small", {"PAGEFETCH_MAX_RESPONSE_BYTES": "0", "PAGEFETCH_FETCH_TIMEOUT_MS": "1x"},
             b"", 5019),
            ("small", {"PAGEFETCH_MAX_RESPONSE_BYTES": "-5"}, b"", 5019),
        ]
        for path, env, console, length in cases:
            with self.subTest(path=path, env=env):
                started = time.monotonic()
                result = self.pagefetch(f"===127.0.0.1:{server.port}/{path}", env=env)
                self.assertLess(time.monotonic() - started, 10)
                self.assertEqual((result.returncode, result.stdout), (0, console))
                received = self.read("pagefetch.dummy")
                if length is not None:
                    self.assertEqual(len(received), length)
                else:
                    self.assertGreater(len(received), len(NO_LENGTH))
                    self.assertLess(len(received), len(trickle))
                self.assertEqual(self.read("pagefetch.dummys"), received)
                self.assertEqual(self.read("pagefetch.out"), received[len(NO_LENGTH):])

    def test_loud_run_shows_the_cut(self):
        server = self.serve({"/endless": generated(NO_LENGTH, 64)})
        result = self.pagefetch(f"127.0.0.1:{server.port}/endless",
                                env={"PAGEFETCH_MAX_RESPONSE_BYTES": "10000"})
        self.assertIn(b"of  10000\r\nDownload ended at the size limit (10000 bytes).\r\n\r\n"
                      b"Laenge Download: 10000 Bytes.\r\n", result.stdout)


class HostileLocationTest(PagefetchTest):
    """Location values that try to split the request or to name the target
    file: the request line stays one line, the target file stays the same."""

    def test_request_line_and_target_file_hold(self):
        server = self.serve({})
        host = f"127.0.0.1:{server.port}"
        long_path = "L" * (60 * 1024)
        cases = [
            # Location value, path of the second request (None: no second
            # request), the end of the console, the target file's content
            (" /a b  c.txt other.name ", "a%20b%20%20c.txt%20other.name", "", b""),
            ("/x%0d%0aX-Injected: 1", "x%0d%0aX-Injected:%201", "", b""),
            ("/n\x00ul\x00l", "n%00ul%00l", "", b""),
            ("/t\tab\x7f\xff", "t%09ab%7F%FF", "", b""),
            ("/" + long_path, long_path, "", b""),
            # a blank in the host: no lookup, no request
            (f"http://{host} x/evil", None, f"Error: ResolveHost: '{host} x'.\r\n", b""),
            ("", None, "URL is empty. See usage!\r\n\r\n", b""),
            # a header line over 64 KiB is not read as a Location line at all
            ("/" + "M" * (64 * 1024), None, "", b"moved body"),
        ]
        for location, second_path, console_end, target in cases:
            with self.subTest(location=location[:40]):
                self.clear()
                server.requests.clear()
                moved = (b"HTTP/1.0 302 Found\r\nLocation: " + location.encode("latin-1")
                         + b"\r\n\r\nmoved body")
                server.set_reply("/start", Reply(moved))
                result = self.pagefetch(f"==={host}/start", "mine.txt", env=LIMITS)
                self.assertTrue(result.stdout.endswith(console_end.encode()), result.stdout)
                expected = [request("GET", host, "start")]
                if second_path is not None:
                    expected.append(request("GET", host, second_path))
                self.assertEqual([r.raw for r in server.requests], expected)
                names = set(self.files()) - {"pagefetch.dummys", "pagefetch.dummy",
                                             "pagefetch.original", "pagefetch.redirected",
                                             "pagefetch.failure"}
                self.assertEqual(names, {"mine.txt"})
                self.assertEqual(self.read("mine.txt"), target)

if __name__ == "__main__":
    unittest.main()
