"""test_german_links -- links as German download pages write them, and answers as
servers give them: Latin-1 pages with umlauts in file names, host names with
umlauts, ftp links with a port, FTP servers whose listing misses a file, and
web servers whose HEAD answers lie, that answer in part, end lines with LF
only, keep the connection open or ask to be asked again later.

Runs inside a private network namespace (netns/run_in_netns with
netns/german.hosts): nginx on port 80 for www.test.example and the ASCII form
of bücher.example, vsftpd, pure-ftpd (unpacked by scripts/setup, PURE_FTPD)
and scripted servers on addresses of their own. One table: each row is a
page (its start, one link line) and what the console, the log and the page
show after a run on it.
"""

import email.utils
import os
import shutil
import tempfile
import time
import unittest

import ftp_session
from e2e_support import ONE_AT_A_TIME, WorkDirTest, crlf, mask_stamps, split_closing
from nginx_server import NginxServer
from scripted_http_server import Reply, ScriptedHttpServer

WWW = "www.test.example"
IDN_HOST = "b\u00fccher.example"  # xn--bcher-kva.example in the hosts file
UTF8_NAME = "gr\u00f6\u00dfe.zip".encode()  # as a file on the server is named
LATIN1_NAME = "gr\u00f6\u00dfe.zip".encode("latin-1")  # as a Latin-1 page writes it
LATIN1_META = b'<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">'
UTF8_META = b"<meta charset=utf-8>"
FTP_SERVERS = [
    {"kind": "vsftpd", "address": "127.0.0.2"},
    {"kind": "pure-ftpd", "address": "127.0.0.3"},
    {"kind": "scripted", "address": "127.0.0.4", "port": 2121, "behaviour": "normal"},
    {"kind": "scripted", "address": "127.0.0.5", "behaviour": "size_only"},
]
FTP_FILES = {"127.0.0.2": {"pub/f.zip": 3000, "pub/gr\u00f6\u00dfe.zip": 3100},
             "127.0.0.3": {"pub/my file.zip": 2048}}
# Held open far past the run's idle limit: only the stated length ends it early.
IDLE_LIMIT_MS = 30000
KEPT_OPEN_SECONDS = 60


def answer(status, *headers, body=b"", end=b"\r\n"):
    return b"".join(line.encode() + end for line in (status, *headers)) + end + body


def ok_length(size):
    return answer("HTTP/1.0 200 OK", f"Content-Length: {size}", body=b"b" * size)


def chunked(data, size, extension=b"", trailer=b""):
    """`data` as a chunked body of chunks of `size` bytes."""
    pieces = [data[at:at + size] for at in range(0, len(data), size)]
    framed = b"".join(b"%x%s\r\n%s\r\n" % (len(piece), extension, piece) for piece in pieces)
    return framed + b"0\r\n" + trailer + b"\r\n"


def chunked_answer(body, *headers):
    return answer("HTTP/1.1 200 OK", "Transfer-Encoding: chunked", *headers, body=body)


# A body whose chunks say what they are, so that framing counted as data shows.
CHUNKED_9000 = bytes(range(256)) * 35 + b"x" * 40


def measured(size, text, marker=""):
    """Console rest, log field and page text of a link measured at size bytes."""
    return f" {size} {text}".encode(), f"{size:13d} ".encode(), text.encode(), marker


def failed(console_text, log_field):
    return console_text.encode(), log_field.encode(), None, ""


# An answer that came, with a length that is none of the file's.
NO_USABLE_SIZE = (" keine verwendbare Gr\xf6\xdfe".encode("latin-1"), b"      no size ", None, "")


class Page:
    """A link line other than the usual one: `lines` (bytes, "{}" for the
    target) with the placeholder on the last; the console and the log show
    `target`."""

    def __init__(self, target, *lines):
        self.target, self.lines = target, [line.replace(b"{}", target) for line in lines]


def http_date(seconds_from_now):
    return email.utils.formatdate(time.time() + seconds_from_now, usegmt=True)


class GermanLinksTest(WorkDirTest):

    @classmethod
    def setUpClass(cls):
        cls.nginx = NginxServer(WWW, {"files/gr\u00f6\u00dfe.zip": b"u" * 4321,
                                      "files/f.zip": b"f" * 7777,
                                      "files/l\u00f6sung.zip": b"l" * 5555,
                                      "files/Preisliste M\u00e4rz.pdf": b"p" * 6666,
                                      "files/tool.zip": b"t" * 2500})
        cls.http = ScriptedHttpServer(cls.scripts()).start()
        # Answers one HEAD, then refuses every connection.
        cls.refusing = ScriptedHttpServer(
            {("HEAD", "/stale"): Reply(answer("HTTP/1.0 200 OK"), then_refuse=True)}).start()
        cls.servers_dir = tempfile.mkdtemp(prefix="sizetags-german-")
        cls.ftp = []
        try:
            for server in FTP_SERVERS:
                cls.ftp.append(cls.start_ftp(dict(server, anonymous=True, full=False)))
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        for process in cls.ftp:
            ftp_session.stop(process)
        cls.http.stop()
        cls.refusing.stop()
        cls.nginx.stop()
        shutil.rmtree(cls.servers_dir, True)

    @classmethod
    def start_ftp(cls, server):
        base = os.path.join(cls.servers_dir, server["address"])
        server["root"], server["work"] = os.path.join(base, "root"), os.path.join(base, "work")
        os.makedirs(os.path.join(server["root"], "pub"))
        os.makedirs(server["work"])
        for name, size in FTP_FILES.get(server["address"], {}).items():
            with open(os.path.join(server["root"], name), "wb") as f:
                f.write(b"z" * size)
        if server["kind"] == "vsftpd":
            # vsftpd lists a symbolic link to a file of the same folder as nothing at all.
            os.symlink("f.zip", os.path.join(server["root"], "pub", "link.zip"))
        for directory, _, names in os.walk(base):
            os.chmod(directory, 0o755)
            for name in names:
                os.chmod(os.path.join(directory, name), 0o644)
        process = ftp_session.start_process(server)
        ftp_session.wait_for_port(server["address"], process, server.get("port", 21))
        return process

    @staticmethod
    def scripts():
        partial = "HTTP/1.1 206 Partial Content"
        return {
            # HEAD routed apart from GET
            ("HEAD", "/lie404"): Reply(answer("HTTP/1.1 404 Not Found", "Content-Length: 9")),
            ("GET", "/lie404"): Reply(ok_length(17000)),
            ("HEAD", "/lie0"): Reply(answer("HTTP/1.1 200 OK", "Content-Length: 0")),
            ("GET", "/lie0"): Reply(ok_length(17000)),
            "/partial": Reply(answer(partial, "Content-Range: bytes 0-99/22000",
                                     "Content-Length: 100", body=b"p" * 100)),
            "/partial-open": Reply(answer(partial, "Content-Range: bytes 0-99/*",
                                          "Content-Length: 100", body=b"p" * 100)),
            "/two-lengths": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 100",
                                         "Content-Length: 200", body=b"t" * 50)),
            "/two-ranges": Reply(answer(partial, "Content-Range: bytes 0-99/22000",
                                        "Content-Range: bytes 0-99/33000",
                                        "Content-Length: 100", body=b"p" * 100)),
            **{f"/range-{name}": Reply(answer(partial, f"Content-Range: bytes 0-99/{total}",
                                              "Content-Length: 100", body=b"p" * 100))
               for name, total in [("digits", "1" * 20), ("minus", "-5"), ("exponent", "1e5"),
                                   ("junk", "abc")]},
            "/lf": Reply(answer("HTTP/1.0 200 OK", "Server: old", body=b"l" * 3000, end=b"\n")),
            "/lf-open": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 4000", body=b"l" * 4000,
                                     end=b"\n"), keep_open=KEPT_OPEN_SECONDS),
            ("HEAD", "/lf-open-get"): Reply(answer("HTTP/1.0 200 OK")),
            ("GET", "/lf-open-get"): Reply(answer("HTTP/1.0 200 OK", "Content-Length: 6000",
                                                  body=b"l" * 6000, end=b"\n"),
                                           keep_open=KEPT_OPEN_SECONDS),
            "/chunked-empty": Reply(chunked_answer(chunked(b"", 1))),
            "/chunked-9000": Reply(chunked_answer(
                chunked(CHUNKED_9000, 1000, b";part=a", b"X-Checksum: 1\r\n")), chunks=1400),
            "/chunked-10000": Reply(chunked_answer(chunked(b"c" * 10000, 100)), chunks=1400),
            "/chunked-over-length": Reply(chunked_answer(chunked(b"c" * 7500, 500),
                                                         "Content-Length: 99999")),
            ("HEAD", "/chunked-open"): Reply(answer("HTTP/1.1 200 OK", "Transfer-Encoding: chunked")),
            ("GET", "/chunked-open"): Reply(chunked_answer(chunked(b"c" * 5000, 1000)),
                                            keep_open=KEPT_OPEN_SECONDS),
            "/chunked-broken": Reply(chunked_answer(b"zz\r\n" + b"c" * 3000 + b"\r\n0\r\n\r\n")),
            "/chunked-cut": Reply(chunked_answer(chunked(b"c" * 3000, 1000)[:2500])),
            ("HEAD", "/open"): Reply(answer("HTTP/1.0 200 OK")),
            ("GET", "/open"): Reply(ok_length(5000), keep_open=KEPT_OPEN_SECONDS),
            "/busy429": [Reply(answer("HTTP/1.1 429 Too Many Requests", "Retry-After: 1")),
                         Reply(ok_length(7000))],
            # the date is made when the first request comes, so it lies ahead then
            "/busy503": [Reply(lambda: [answer("HTTP/1.1 503 Service Unavailable",
                                               "Retry-After: " + http_date(2))]),
                         Reply(ok_length(8000))],
            "/busy-long": Reply(answer("HTTP/1.1 503 Service Unavailable", "Retry-After: 30")),
            "/busy-always": Reply(answer("HTTP/1.1 429 Too Many Requests", "Retry-After: 1")),
            "/moved": Reply(answer("HTTP/1.0 301 Moved Permanently",
                                   f"Location: http://{IDN_HOST}/files/f.zip")),
            "/to-ftp": Reply(answer("HTTP/1.1 302 Found", "Location: ftp://vs.example/pub/f.zip",
                                    "Content-Length: 0")),
            "/to-ftp-missing": Reply(answer("HTTP/1.1 301 Moved Permanently",
                                            "Location: FTP://vs.example/pub/none.zip")),
        }

    def run_page(self, head, target):
        """Runs sizetags on a page of `head`, the placeholder and one link
        line (or the lines of a Page); gives the console after the
        placeholder line, the log line, the page's link line and the run's
        time."""
        self.clear()
        page = target if isinstance(target, Page) else Page(target, b'<a href="{}">MB?</a>')
        line = page.lines[-1]
        self.write("p.htm", head + b"\r\n<p><mb>MB?</mb></p>\r\n" + b"\r\n".join(page.lines) +
                   b"\r\n")
        env = dict(os.environ, PAGEFETCH_IDLE_TIMEOUT_MS=str(IDLE_LIMIT_MS))
        start = time.monotonic()
        console = self.sizetags("p.htm", env=env, timeout=120).stdout
        seconds = time.monotonic() - start
        console = console.split(b"Platzhalter: MB?\r\n", 1)[1]
        console, (links, _, _) = split_closing(self, console)
        self.assertEqual(links, 1)
        log = mask_stamps(self.read("SIZETAGS.LOG")).split(b"Datei: p.htm\r\n", 1)[1]
        page_line = self.read("SIZETAGS.OUT").split(b"\r\n")[1 + len(page.lines)]
        return console, log, page_line, seconds, line

    def requests_for(self, path):
        return [r.method for r in self.http.requests if r.path == path]

    def test_links_of_german_pages(self):
        http = f"http://127.0.0.1:{self.http.port}"
        redirect = f" 1. redirection, new start with: http://{IDN_HOST}/files/f.zip\r\n".encode()
        refused = "Socket error. Connection to internet has a problem.\r\nError: 10061 Calling: connect()\r\n"

        def to_ftp(location):
            return (f" 1. redirection, new start with: {location}\r\n"
                    "Redirection to no http or https URL.\r\n").encode()
        # label, page start, link target, (console after the target, log field, page
        # text or None, log marker), whether the transcript holds a SIZE exchange
        # (None: not looked at)
        cases = [
            ("Latin-1 page, declared", LATIN1_META, b"http://www.test.example/files/" +
             LATIN1_NAME, measured(4321, "4.321 Bytes"), None),
            ("Latin-1 page, undeclared", b"<p>Dateien</p>",
             b"http://www.test.example/files/" + LATIN1_NAME, measured(4321, "4.321 Bytes"), None),
            ("Latin-1 page, a reference and a byte", LATIN1_META,
             b"http://www.test.example/files/gr&#246;\xdfe.zip", measured(4321, "4.321 Bytes"),
             None),
            ("UTF-8 page, as before", UTF8_META, b"http://www.test.example/files/" + UTF8_NAME,
             measured(4321, "4.321 Bytes"), None),
            ("a UTF-8 name on a page declared Latin-1 is what it declares", LATIN1_META,
             b"http://www.test.example/files/" + UTF8_NAME,
             failed(" not existent", "    Error 404 "), None),
            ("host name with an umlaut", UTF8_META,
             f"http://{IDN_HOST}/files/f.zip".encode(), measured(7777, "7.777 Bytes"), None),
            ("host name with an umlaut, Latin-1", LATIN1_META,
             f"http://{IDN_HOST}/files/f.zip".encode("latin-1"), measured(7777, "7.777 Bytes"),
             None),
            ("Location naming a host with an umlaut", b"", f"{http}/moved".encode(),
             (redirect + b" 7777 7.777 Bytes", b"         7777 ", b"7.777 Bytes", ""), None),
            ("ftp link with a name and a port", b"", b"ftp://ftpport.example:2121/pub/f.zip",
             measured(1234, "1.234 Bytes"), False),
            ("ftp link with an address and a port", b"", b"ftp://127.0.0.4:2121/pub/f.zip",
             measured(1234, "1.234 Bytes"), False),
            ("vsftpd, a file listed", b"", b"ftp://vs.example/pub/f.zip",
             measured(3000, "3.000 Bytes"), False),
            # This vsftpd lists the link's own line, which is followed as before.
            ("vsftpd, a symbolic link in the same folder", b"", b"ftp://vs.example/pub/link.zip",
             measured(3000, "3.000 Bytes"), False),
            ("pure-ftpd, a name with a blank", b"", b"ftp://pure.example/pub/my file.zip",
             measured(2048, "2.048 Bytes"), True),
            ("a server that lists nothing but knows SIZE", b"",
             b"ftp://sizeonly.example/pub/f.zip", measured(1234, "1.234 Bytes"), True),
            ("a missing file stays missing after SIZE", b"", b"ftp://sizeonly.example/pub/no.zip",
             failed("No access ", "    no access "), True),
            ("HEAD 404, GET serves it", b"", f"{http}/lie404".encode(),
             measured(17000, "17 KB", "#"), None),
            ("HEAD length 0, GET has more", b"", f"{http}/lie0".encode(),
             measured(17000, "17 KB", "*"), None),
            ("206: the range's total", b"", f"{http}/partial".encode(),
             measured(22000, "21 KB"), None),
            ("206 of an unknown total: no size from the part", b"",
             f"{http}/partial-open".encode(), NO_USABLE_SIZE, None),
            *[(f"206 of an unusable total ({name}): no size from the part", b"",
               f"{http}/range-{name}".encode(), NO_USABLE_SIZE, None)
              for name in ("digits", "minus", "exponent", "junk")],
            ("two Content-Range lines that disagree: no size", b"", f"{http}/two-ranges".encode(),
             NO_USABLE_SIZE, None),
            ("two Content-Length values that disagree: the download", b"",
             f"{http}/two-lengths".encode(), measured(50, "50 Bytes", "*"), None),
            ("HEAD without a length, then the download refused", b"",
             f"http://127.0.0.1:{self.refusing.port}/stale".encode(),
             failed(refused + " not existent", " not existent "), None),
            ("header lines ending in LF only", b"", f"{http}/lf".encode(),
             measured(3000, "3.000 Bytes", "*"), None),
            ("connection kept open after the body", b"", f"{http}/open".encode(),
             measured(5000, "5.000 Bytes", "*"), None),
            ("connection kept open after an LF-only header", b"", f"{http}/lf-open".encode(),
             measured(4000, "4.000 Bytes"), None),
            ("connection kept open after an LF-only download", b"",
             f"{http}/lf-open-get".encode(), measured(6000, "6.000 Bytes", "*"), None),
            ("chunked, empty", b"", f"{http}/chunked-empty".encode(),
             measured(0, "0 Bytes", "*"), None),
            ("chunked, 9.000 bytes with extensions and a trailer", b"",
             f"{http}/chunked-9000".encode(), measured(9000, "9.000 Bytes", "*"), None),
            ("chunked, 10.000 bytes in 100-byte chunks", b"", f"{http}/chunked-10000".encode(),
             measured(10000, "10.000 Bytes", "*"), None),
            ("chunked wins over Content-Length", b"", f"{http}/chunked-over-length".encode(),
             measured(7500, "7.500 Bytes", "*"), None),
            ("connection kept open after a chunked body", b"", f"{http}/chunked-open".encode(),
             measured(5000, "5.000 Bytes", "*"), None),
            ("chunked, malformed: no size", b"", f"{http}/chunked-broken".encode(),
             NO_USABLE_SIZE, None),
            ("chunked, cut: no size", b"", f"{http}/chunked-cut".encode(), NO_USABLE_SIZE, None),
            ("429, Retry-After in seconds", b"", f"{http}/busy429".encode(),
             measured(7000, "7.000 Bytes"), None),
            ("503, Retry-After as a date", b"", f"{http}/busy503".encode(),
             measured(8000, "8.000 Bytes"), None),
            ("503, a wait too long to make", b"", f"{http}/busy-long".encode(),
             failed(" Error 503", "    Error 503 "), None),
            ("429 to every request: each run asked once more", b"",
             f"{http}/busy-always".encode(), failed(" Error 429", "    Error 429 "), None),
            # Named references, as editors write umlauts in attributes.
            ("a named reference, UTF-8 page", UTF8_META,
             b"http://www.test.example/files/l&ouml;sung.zip", measured(5555, "5.555 Bytes"), None),
            ("named references, Latin-1 page", LATIN1_META,
             b"http://www.test.example/files/gr&ouml;&szlig;e.zip", measured(4321, "4.321 Bytes"),
             None),
            ("a legacy reference without its semicolon", LATIN1_META,
             b"http://www.test.example/files/gr&ouml&szlig;e.zip", measured(4321, "4.321 Bytes"),
             None),
            ("a legacy name before a letter is text", b"",
             b"http://www.test.example/files/l&oumlsung.zip", failed(" not existent", "    Error 404 "),
             None),
            ("an escape and a reference", LATIN1_META,
             b"http://www.test.example/files/Preisliste%20M&auml;rz.pdf",
             measured(6666, "6.666 Bytes"), None),
            ("a host name with a reference", b"", b"http://b&uuml;cher.example/files/f.zip",
             measured(7777, "7.777 Bytes"), None),
            ("named references in an ftp path", LATIN1_META,
             b"ftp://vs.example/pub/gr&ouml;&szlig;e.zip", measured(3100, "3.100 Bytes"), None),
            ("a byte order mark outweighs a Latin-1 meta", b"\xef\xbb\xbf" + LATIN1_META,
             b"http://www.test.example/files/" + UTF8_NAME, measured(4321, "4.321 Bytes"), None),
            ("an escaped host name", b"", b"http://b%C3%BCcher.example/files/f.zip",
             measured(7777, "7.777 Bytes"), None),
            ("an ftp typecode", b"", b"ftp://vs.example/pub/f.zip;type=i",
             measured(3000, "3.000 Bytes"), None),
            ("the anonymous user", b"", b"ftp://anonymous@vs.example/pub/f.zip",
             measured(3000, "3.000 Bytes"), None),
            ("the ftp user with a password", b"", b"ftp://ftp:me%40mail.example@vs.example/pub/f.zip",
             measured(3000, "3.000 Bytes"), None),
            ("any other user stays refused", b"", b"ftp://joe:secret@vs.example/pub/f.zip",
             failed("Unkown host ", " Unknown host "), None),
            # pagefetch says it does not follow; the FTP probe measures.
            ("an http link redirected to ftp", b"", f"{http}/to-ftp".encode(),
             (to_ftp("ftp://vs.example/pub/f.zip") + b" 3000 3.000 Bytes", b"         3000 ",
              b"3.000 Bytes", ""), False),
            ("an http link redirected to a missing ftp file", b"",
             f"{http}/to-ftp-missing".encode(),
             (to_ftp("FTP://vs.example/pub/none.zip") + b"No access ", b"    no access ", None,
              ""), None),
            # The link of a wrapped tag, of an <a> element and of a table row.
            ("a wrapped <a> tag", b"",
             Page(b"http://www.test.example/files/tool.zip", b'<a href="{}"',
                  b'   target="_blank">Tool</a> MB?'), measured(2500, "2.500 Bytes"), None),
            ("the size in a cell of its own", b"",
             Page(b"http://www.test.example/files/tool.zip", b'<TR><td><a href="{}">Tool</a></td>',
                  b"    <td>MB?</td></Tr>"), measured(2500, "2.500 Bytes"), None),
            ("a value in quotes carried over from the line before", b"",
             Page(b"http://www.test.example/files/f.zip", b'<a title="a',
                  b'b > c" href="{}">x</a> MB?'), measured(7777, "7.777 Bytes"), None),
        ]
        for label, head, target, expected, size_asked in cases:
            with self.subTest(label):
                console, log, page_line, seconds, line = self.run_page(head, target)
                target = target.target if isinstance(target, Page) else target
                console_rest, log_field, text, marker = expected
                self.assertEqual(console, target + console_rest + b"\r\n")
                logged = f" ({marker}{text.decode()}{marker})".encode() if text else b""
                self.assertEqual(log.split(b"\r\n")[0], b"D T" + log_field + target + logged)
                self.assertEqual(page_line, line.replace(b"MB?", text) if text else line)
                if size_asked is not None:
                    transcript = self.read("SIZETAGS.TMP")
                    self.assertEqual(b"\r\nsize " in transcript, size_asked, transcript)
                if label == "an http link redirected to ftp":
                    self.assertEqual(log.split(b"\r\n")[1], b" " * 20 +
                                     b"Redirection! ftp://vs.example/pub/f.zip")
                if label.startswith("connection kept open"):
                    self.assertLess(seconds, IDLE_LIMIT_MS / 1000 / 3)
                if label.startswith("chunked, 9.000"):
                    # pagefetch's body file is the file, its response file the bytes received
                    self.assertEqual(self.read("pagefetch.out"), CHUNKED_9000)
                    self.assertIn(b";part=a\r\n", self.read("pagefetch.dummy"))
        # The busy servers were asked twice, once after the wait; the long
        # wait was not made, and each run asked once.
        self.assertEqual(self.requests_for("/busy429"), ["HEAD", "HEAD"])
        self.assertEqual(self.requests_for("/busy503"), ["HEAD", "HEAD"])
        self.assertEqual(self.requests_for("/busy-long"), ["HEAD", "GET"])
        self.assertEqual(self.requests_for("/busy-always"), ["HEAD", "HEAD", "GET", "GET"])
        self.assertEqual(self.requests_for("/lie404"), ["HEAD", "GET"])

    def run_links(self, urls, env=None):
        """Runs sizetags on a page of one link line per URL; gives the console
        lines of the links and the run's time."""
        self.clear()
        self.write("p.htm", b"<p><mb>MB?</mb></p>\r\n" + b"".join(
            f'<a href="{url}">MB?</a>\r\n'.encode() for url in urls))
        start = time.monotonic()
        console = self.sizetags("p.htm", env=dict(os.environ, **(env or {})), timeout=120).stdout
        seconds = time.monotonic() - start
        console = console.split(b"Platzhalter: MB?\r\n", 1)[1]
        console, (links, _, _) = split_closing(self, console)
        self.assertEqual(links, len(urls))
        return console, seconds

    def test_busy_servers_hold_up_no_other_download(self):
        # Each download is asked again after 2 s; the waits need not take turns.
        wait = 2
        busy_get = [Reply(answer("HTTP/1.1 429 Too Many Requests", f"Retry-After: {wait}")),
                    Reply(ok_length(1000))]
        servers = [ScriptedHttpServer({("HEAD", "/f.zip"): Reply(answer("HTTP/1.0 200 OK")),
                                       ("GET", "/f.zip"): busy_get}).start() for _ in range(3)]
        for server in servers:
            self.addCleanup(server.stop)
        urls = [f"http://127.0.0.1:{server.port}/f.zip" for server in servers]
        console, _ = self.run_links(urls)
        self.assertEqual(console, b"".join(f"{url} 1000 1.000 Bytes\r\n".encode() for url in urls))
        for server in servers:
            self.assertEqual([r.method for r in server.requests], ["HEAD", "GET", "GET"])
        if not ONE_AT_A_TIME:
            # Each first download came while the others waited, before any was
            # asked again; the last link's download comes after all others.
            first_gets = [server.requests[1].arrived for server in servers[:-1]]
            second_gets = [server.requests[2].arrived for server in servers[:-1]]
            self.assertLess(max(first_gets), min(second_gets))

    def test_waits_for_one_host_are_bounded_in_a_run(self):
        # A budget of 2.5 s grants two waits of 1 s: the third is not made.
        urls = [f"http://127.0.0.1:{self.http.port}/busy-budget{n}" for n in range(4)]
        for n in range(4):
            self.http.set_reply(f"/busy-budget{n}", Reply(answer(
                "HTTP/1.1 429 Too Many Requests", "Retry-After: 1")))
        console, _ = self.run_links(urls, {"SIZETAGS_RETRY_WAIT_MS": "2500"})
        self.assertEqual(console, b"".join(f"{url} Error 429\r\n".encode() for url in urls))
        asked = [r for r in self.http.requests if r.path.startswith("/busy-budget")]
        self.assertEqual(len(asked), 4 * 2 + 2)

    def test_a_server_that_limits_requests_gets_fewer_at_once(self):
        # The first link is refused once without a named wait; each other
        # answer takes a second. Past the refusal, the server gets at most 3
        # links at once instead of 6.
        stall = 1.0
        script = {("HEAD", "/f0"): [Reply(answer("HTTP/1.1 503 Service Unavailable")),
                                    Reply(answer("HTTP/1.0 200 OK", "Content-Length: 1000"))]}
        for n in range(1, 12):
            script[("HEAD", f"/f{n}")] = Reply(
                answer("HTTP/1.0 200 OK", f"Content-Length: {1000 + n}"), stall=stall)
        server = ScriptedHttpServer(script).start()
        self.addCleanup(server.stop)
        urls = [f"http://127.0.0.1:{server.port}/f{n}" for n in range(12)]
        console, _ = self.run_links(urls)
        self.assertEqual(console, b"".join(
            f"{url} {1000 + n} 1.{n:03d} Bytes\r\n".encode() for n, url in enumerate(urls)))
        self.assertEqual([r.path for r in server.requests].count("/f0"), 2)
        if ONE_AT_A_TIME:
            return
        refused = min(r.arrived for r in server.requests if r.path == "/f0")
        stalled = [r.arrived for r in server.requests if r.path != "/f0"]
        later = [t for t in stalled if t > refused + stall / 2]
        self.assertGreaterEqual(len(later), 6, stalled)
        at_once = max(sum(1 for u in stalled if t - stall / 2 < u <= t) for t in later)
        self.assertLessEqual(at_once, 3, stalled)

    def test_waits_of_a_run_are_bounded_in_all(self):
        # Each of four hosts may wait 30 s; the run's 2.5 s grant two waits of
        # 1 s in all.
        servers = [ScriptedHttpServer({"/f.zip": Reply(answer(
            "HTTP/1.1 429 Too Many Requests", "Retry-After: 1"))}).start() for _ in range(4)]
        for server in servers:
            self.addCleanup(server.stop)
        urls = [f"http://127.0.0.1:{server.port}/f.zip" for server in servers]
        console, _ = self.run_links(urls, {"SIZETAGS_RUN_RETRY_WAIT_MS": "2500"})
        self.assertEqual(console, b"".join(f"{url} Error 429\r\n".encode() for url in urls))
        self.assertEqual(sum(len(server.requests) for server in servers), 4 * 2 + 2)


if __name__ == "__main__":
    unittest.main()
