"""test_http_answers -- answers that are not the file itself and failures by
their name: interim answers, addresses as browsers clean them, answers
without a usable size, servers that never answer, refused connections and
certificates.

One page, a link per row, measured by sizetags against scripted servers on
loopback inside the test's network namespace; each row gives its link's
console after the target and its log lines. pagefetch's own view of the same
answers is checked where it differs."""

import os
import shutil
import socket
import ssl
import subprocess
import tempfile
import threading
import time
import unittest
from unittest import mock

from e2e_support import SIZETAGS, WorkDirTest, annotate_links
from nginx_server import NginxServer
from pagefetch_support import PagefetchTest, unused_port
from scripted_http_server import Reply

LIMITS = {"PAGEFETCH_IDLE_TIMEOUT_MS": "2000", "PAGEFETCH_CONNECT_TIMEOUT_MS": "2000",
          "PAGEFETCH_FETCH_TIMEOUT_MS": "4000"}
EARLY = b"HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload\r\n\r\n"
CONTINUE = b"HTTP/1.1 100 Continue\r\n\r\n"
FIVE = b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n"
ZERO = b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"
NO_LENGTH = b"HTTP/1.1 200 OK\r\n\r\n"
NO_CONTENT = b"HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n"
CHUNKED = b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
PARTIAL = b"HTTP/1.1 206 Partial Content\r\n"
NO_SIZE = " keine verwendbare Gr\xf6\xdfe"
NO_ANSWER_IN_TIME = " Server hat nicht rechtzeitig geantwortet"
REASON = " " * 20 + "Reason: "
REFUSED = "Socket error. Connection to internet has a problem.\r\nError: 10061 Calling: connect()\r\n"
SIZED_5 = (" 5 5 Bytes", ["            5 {u} (5 Bytes)"])
REFRESHING = (b'<html><head><meta http-equiv="refresh" content="0; url=/files/tool.zip"></head>'
              b'<body><a href="/files/tool.zip">tool.zip</a></body></html>')
PLAIN_PAGE = b"<html><head><title>Downloads</title></head><body><p>Bald hier.</p></body></html>"
TOOL = b"HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n"


def html(page, *lines):
    header = ("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
              + "".join(line + "\r\n" for line in lines)
              + f"Content-Length: {len(page)}\r\n\r\n").encode()
    return both(header, header + page)


def both(head, get):
    return {"HEAD": Reply(head), "GET": Reply(get)}


def unusable(reason):
    return NO_SIZE, ["      no size {u}", REASON + reason]


CHUNK_FAULTS = [("cut", b"5\r\nhel"), ("past-64-bits", b"10000000000000000\r\nab\r\n0\r\n\r\n"),
                ("negative", b"-5\r\nab\r\n0\r\n\r\n")]

# the scripted server's answers, per path and method
SCRIPT = {
    "/early": both(EARLY + FIVE, EARLY + FIVE + b"hello"),
    "/continue": both(CONTINUE + NO_LENGTH, CONTINUE + EARLY + NO_LENGTH + b"hello"),
    "/pub/a.zip": both(FIVE, FIVE),
    "/tool.zip": both(FIVE, FIVE),
    "/up.zip": both(FIVE, FIVE),
    "/?datei=7": both(FIVE, FIVE),
    "/no-content": both(NO_CONTENT, NO_CONTENT),
    "/empty-get": {"HEAD": Reply(NO_LENGTH), "GET": Reply(close_without_sending=True)},
    **{f"/chunks-{name}": both(CHUNKED, CHUNKED + body) for name, body in CHUNK_FAULTS},
    "/open-total": both(NO_LENGTH, PARTIAL + b"Content-Range: bytes 0-2/*\r\n"
                                              b"Content-Length: 3\r\n\r\nabc"),
    "/two-totals": both(NO_LENGTH, PARTIAL + b"Content-Range: bytes 0-2/22000\r\n"
                                             b"Content-Range: bytes 0-2/33000\r\n"
                                             b"Content-Length: 3\r\n\r\nabc"),
    "/silent": {"HEAD": Reply(FIVE, stall=60)},
    "/download": html(REFRESHING),
    "/download-header": html(PLAIN_PAGE, "Refresh: 0; url=/files/tool.zip"),
    "/files/tool.zip": both(TOOL, TOOL + b"t" * 3000),
    "/plain-page": html(PLAIN_PAGE),
    "/countdown": html(b'<meta http-equiv="refresh" content="30">' + PLAIN_PAGE),
    **{f"/loop-{n}": html(f'<meta http-equiv="refresh" content="0; url=/loop-{3 - n}">'.encode())
       for n in (1, 2)},
}

# the link ({base}: the scripted server, {refused}: a port nobody listens
# on, {expired}: a TLS server with an expired certificate, {zero}: a server
# that answers one HEAD and then refuses), the console after the link
# target, the log lines (the first after the stamp; the link as {u})
ROWS = [
    ("{base}/early", *SIZED_5),
    ("{base}/continue", " 5 5 Bytes", ["            5 {u} (*5 Bytes*)"]),
    # addresses as browsers clean them
    ("{base}/pub\\a.zip", *SIZED_5),
    ("{base}/x/../tool.zip", *SIZED_5),
    ("{base}/../up.zip", *SIZED_5),
    ("{base}?datei=7", *SIZED_5),
    # answers whose length is none of the file's
    ("{base}/no-content", *unusable("a 204 answer carries no file")),
    ("{base}/empty-get", *unusable("the download got an empty answer")),
    *[(f"{{base}}/chunks-{name}", *unusable("the chunked body is cut off or broken"))
      for name, _ in CHUNK_FAULTS],
    ("{base}/open-total", *unusable("the partial answer names no usable total")),
    ("{base}/two-totals", *unusable("the Content-Range lines name different totals")),
    # failures that share a tag, told apart in the log
    ("{base}/silent",
     "No answer from the server within the idle time limit (2000 ms).\r\n"
     "Error: 10060 Calling: recv()\r\n" + NO_ANSWER_IN_TIME,
     [" not existent {u}", REASON + "no answer within the idle time limit (2000 ms)"]),
    ("{refused}/f.zip", REFUSED + " not existent",
     [" not existent {u}", REASON + "no connection (Connection refused)"]),
    ("http://missing.test.example/f.zip",
     "No connection to host available.\r\nError: ResolveHost: 'missing.test.example'.\r\n"
     " not existent", [" not existent {u}", REASON + "unknown host"]),
    ("{expired}/f.zip",
     "Secure connection failed.\r\nError: certificate verify failed (certificate has expired) "
     "Calling: SSL_connect()\r\n not existent",
     [" not existent {u}",
      REASON + "secure connection failed: certificate verify failed (certificate has expired)"]),
    # download pages that refresh to the file, and pages that do not
    ("{base}/download", " 1. redirection, new start with: /files/tool.zip\r\n 3000 3.000 Bytes",
     ["         3000 {u} (*3.000 Bytes*)", " " * 20 + "Redirection! /files/tool.zip"]),
    ("{base}/download-header",
     " 1. redirection, new start with: /files/tool.zip\r\n 3000 3.000 Bytes",
     ["         3000 {u} (3.000 Bytes)", " " * 20 + "Redirection! /files/tool.zip"]),
    ("{base}/plain-page", f" {len(PLAIN_PAGE)} {len(PLAIN_PAGE)} Bytes",
     [f"           {len(PLAIN_PAGE)} {{u}} ({len(PLAIN_PAGE)} Bytes)"]),
    ("{base}/countdown", f" {len(PLAIN_PAGE) + 40} {len(PLAIN_PAGE) + 40} Bytes",
     [f"          {len(PLAIN_PAGE) + 40} {{u}} ({len(PLAIN_PAGE) + 40} Bytes)"]),
    # refreshes count against the limit of five redirections
    ("{base}/loop-1", "".join(f" {n}. redirection, new start with: /loop-{1 + n % 2}\r\n"
                              for n in range(1, 7))
     + "Too much (>5) redirections!\r\n\r\n" + NO_SIZE,
     ["      no size {u}", REASON + "the page refreshes on past five redirections"]),
    # a length 0 that the download cannot check is no size
    ("{zero}/zero", REFUSED + " not existent",
     [" not existent {u}", REASON + "no connection (Connection refused)"]),
]


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def expired_certificate(root):
    """A test CA and a certificate for 127.0.0.1 that it signed, which
    expired in 2020."""
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=expired test CA", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=root)
    openssl("req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr",
            "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", cwd=root)
    os.makedirs(os.path.join(root, "db"))
    open(os.path.join(root, "db", "index"), "w").close()
    with open(os.path.join(root, "db", "serial"), "w") as f:
        f.write("01\n")
    with open(os.path.join(root, "ca.cnf"), "w") as f:
        f.write("[ca]\ndefault_ca=c\n[c]\ndatabase=db/index\nnew_certs_dir=db\nserial=db/serial\n"
                "default_md=sha256\npolicy=p\ncopy_extensions=copy\n[p]\ncommonName=supplied\n")
    openssl("ca", "-batch", "-config", "ca.cnf", "-cert", "ca.pem", "-keyfile", "ca.key",
            "-in", "server.csr", "-out", "server.pem", "-startdate", "20200101000000Z",
            "-enddate", "20200102000000Z", "-notext", cwd=root)


class TlsHandshakeServer:
    """Takes TLS handshakes on loopback with a given certificate, a bounded
    number of times; the client ends each one when it refuses the
    certificate."""

    def __init__(self, certificate, key, connections=4):
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(certificate, key)
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(0.2)
        self.port = self.listener.getsockname()[1]
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.serve, args=(connections,), daemon=True)
        self.thread.start()

    def serve(self, connections):
        while connections > 0 and not self.stopping.is_set():
            try:
                connection, _ = self.listener.accept()
            except socket.timeout:
                continue
            connections -= 1
            connection.settimeout(5)
            try:
                with self.context.wrap_socket(connection, server_side=True):
                    pass
            except (ssl.SSLError, OSError):
                pass
            finally:
                connection.close()

    def stop(self):
        self.stopping.set()
        self.thread.join(10)
        self.listener.close()


def command_lines():
    """The argument vectors of the machine's processes, as /proc shows them
    to every user."""
    lines = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                lines.append(f.read())
        except OSError:
            pass
    return lines


class HttpAnswersTest(PagefetchTest):

    in_memory = True

    def setUp(self):
        super().setUp()
        # Short limits for every run, so a silent server ends within seconds.
        self.enterContext(mock.patch.dict(os.environ, LIMITS))

    def serve_script(self):
        return self.serve({(method, path): reply for path, replies in SCRIPT.items()
                           for method, reply in replies.items()})

    def test_each_answer_gets_its_own_report(self):
        base = f"http://127.0.0.1:{self.serve_script().port}"
        zero = self.serve({("HEAD", "/zero"): Reply(ZERO, then_refuse=True)})
        certificates = tempfile.mkdtemp(prefix="expired-")
        self.addCleanup(shutil.rmtree, certificates, True)
        expired_certificate(certificates)
        tls = TlsHandshakeServer(os.path.join(certificates, "server.pem"),
                                 os.path.join(certificates, "server.key"))
        self.addCleanup(tls.stop)
        places = {"base": base, "refused": f"http://127.0.0.1:{unused_port()}",
                  "expired": f"https://127.0.0.1:{tls.port}",
                  "zero": f"http://127.0.0.1:{zero.port}"}
        urls = [link.format(**places) for link, _, _ in ROWS]
        console, log, page = annotate_links(self, urls, os.path.join(certificates, "ca.pem"))
        expected_console = b"".join((url + text + "\r\n").encode("latin-1")
                                    for url, (_, text, _) in zip(urls, ROWS))
        expected_log = b"".join(("D T" * (at == 0) + line.format(u=url) + "\r\n").encode("latin-1")
                                for url, (*_, lines) in zip(urls, ROWS)
                                for at, line in enumerate(lines))
        self.assertEqual(console.split(b"\r\n"), expected_console.split(b"\r\n"))
        self.assertEqual(log.split(b"\r\n"), expected_log.split(b"\r\n"))
        sized = [b"MB?" not in line for line in page]
        self.assertEqual(sized, [text.endswith("Bytes") for _, text, _ in ROWS])
        # what pagefetch told of its failures is not left in the page's folder
        self.assertEqual(self.files().count("pagefetch.failure"), 0)

    def test_pagefetch_keeps_the_bytes_received_and_writes_the_body(self):
        server = self.serve({"/early": Reply(EARLY + CONTINUE + FIVE + b"hello")})
        result = self.pagefetch(f"===127.0.0.1:{server.port}/early", env=LIMITS)
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        self.assertEqual(self.read("pagefetch.dummy"), EARLY + CONTINUE + FIVE + b"hello")
        self.assertEqual(self.read("pagefetch.out"), b"hello")

    def test_pagefetch_sends_the_password_to_its_host_only(self):
        other = self.serve({"/f": Reply(FIVE + b"hello")})
        home = self.serve({})
        home.set_reply("/a", Reply(b"HTTP/1.1 302 Found\r\nLocation: /b\r\n\r\n"))
        home.set_reply("/b", Reply(b"HTTP/1.1 302 Found\r\nLocation: "
                                   + f"http://127.0.0.1:{other.port}/f".encode() + b"\r\n\r\n"))
        result = self.pagefetch(f"===http://autor:geheim@127.0.0.1:{home.port}/a", env=LIMITS)
        self.assertEqual(result.returncode, 0)
        self.assertNotIn(b"geheim", result.stdout)
        sent = b"Authorization: Basic YXV0b3I6Z2VoZWlt\r\n"
        self.assertEqual([sent in r.raw for r in home.requests], [True, True])
        self.assertEqual([b"Authorization" in r.raw for r in other.requests], [False])
        self.assertEqual(self.read("pagefetch.out"), b"hello")

    def test_the_password_of_a_link_never_shows_in_the_process_list(self):
        # The answer waits, so the pagefetch runs can be looked at meanwhile.
        server = self.serve({"/f": Reply(FIVE + b"hello", stall=1.5)})
        url = f"http://autor:geheim@127.0.0.1:{server.port}/f"
        port = f"127.0.0.1:{server.port}/".encode()
        self.write("p.htm", f'<mb>MB?</mb>\r\n<a href="{url}">MB?</a>\r\n'.encode())
        run = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        seen = []
        for _ in range(100):  # at most 10 s
            seen += [line for line in command_lines()
                     if line.split(b"\0")[0].endswith(b"pagefetch") and port in line]
            if seen or run.poll() is not None:
                break
            time.sleep(0.1)
        stdout, _ = run.communicate(timeout=60)
        self.assertTrue(seen, "no pagefetch run was seen")
        for line in seen:
            self.assertNotIn(b"geheim", line)
            self.assertIn(b"===http://127.0.0.1:", line)
        self.assertIn(b" 5 5 Bytes\r\n", stdout)
        sent = b"Authorization: Basic YXV0b3I6Z2VoZWlt\r\n"
        self.assertTrue(server.requests and all(sent in r.raw for r in server.requests))

    def test_a_silent_server_is_a_network_failure_of_pagefetch(self):
        server = self.serve({"/silent": Reply(FIVE, stall=60)})
        url = f"127.0.0.1:{server.port}/silent"
        cases = [
            ({"PAGEFETCH_IDLE_TIMEOUT_MS": "1000"}, "the idle time limit (1000 ms)"),
            ({"PAGEFETCH_IDLE_TIMEOUT_MS": "60000", "PAGEFETCH_FETCH_TIMEOUT_MS": "1000"},
             "the time limit (1000 ms)"),
        ]
        for env, limit in cases:
            with self.subTest(limit):
                self.clear()
                result = self.pagefetch("===" + url, env=env)
                self.assertEqual((result.returncode, result.stdout),
                                 (1, f"No answer from the server within {limit}.\r\n"
                                     "Error: 10060 Calling: recv()\r\n".encode()))
                self.assertEqual(self.read("pagefetch.failure"),
                                 f"time\r\n{limit[4:]}\r\n".encode())
                self.assertFalse(self.exists("pagefetch.dummy"))
                # by hand the console says it, and no file is left for sizetags
                self.clear()
                result = self.pagefetch(url, env=env)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"No answer from the server within {limit}.\r\n".encode(),
                              result.stdout)
                self.assertNotIn(b"Laenge Download", result.stdout)
                self.assertFalse(self.exists("pagefetch.failure"))


class MembersAreaTest(WorkDirTest):
    """A user and password in a link open a members' area on nginx
    (auth_basic), sent to that host only."""

    @classmethod
    def setUpClass(cls):
        hashed = subprocess.run(["openssl", "passwd", "-apr1", "geheim"], capture_output=True,
                                check=True, text=True, timeout=60).stdout.strip()
        files = {"privat/f.zip": b"m" * 3000, "../htpasswd": f"autor:{hashed}\n".encode()}
        cls.server = NginxServer("www.test.example", files, """
    location /privat/ { auth_basic "Mitglieder"; auth_basic_user_file htpasswd; }
    location = /weiter-hier { return 302 http://www.test.example/privat/f.zip; }
    location = /weiter-fremd { return 302 http://other.test.example/privat/f.zip; }""")

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_the_password_goes_to_its_host_only(self):
        area = "http://autor:geheim@www.test.example"
        elsewhere = "http://other.test.example/privat/f.zip"
        here = "http://www.test.example/privat/f.zip"
        rows = [
            (f"{area}/privat/f.zip", " 3000 3.000 Bytes", ["         3000 {u} (3.000 Bytes)"]),
            (f"{area}/privat/../privat/f.zip", " 3000 3.000 Bytes",
             ["         3000 {u} (3.000 Bytes)"]),
            ("http://autor:falsch@www.test.example/privat/f.zip", " Error 401",
             ["    Error 401 {u}"]),
            ("http://www.test.example/privat/f.zip", " Error 401", ["    Error 401 {u}"]),
            # a redirection on the same host keeps the password, one to
            # another host never gets it
            (f"{area}/weiter-hier", f" 1. redirection, new start with: {here}\r\n 3000 3.000 Bytes",
             ["         3000 {u} (3.000 Bytes)", " " * 20 + f"Redirection! {here}"]),
            (f"{area}/weiter-fremd", f" 1. redirection, new start with: {elsewhere}\r\n"
             f" 1. redirection, new start with: {elsewhere}\r\n Error 401",
             ["    Error 401 {u}"]),
        ]
        urls = [url for url, _, _ in rows]
        console, log, page = annotate_links(self, urls, self.server.ca_file)
        self.assertEqual(console.split(b"\r\n"), b"".join(
            (url + text + "\r\n").encode() for url, text, _ in rows).split(b"\r\n"))
        self.assertEqual(log.split(b"\r\n"), b"".join(
            ("D T" * (at == 0) + line.format(u=url) + "\r\n").encode()
            for url, _, lines in rows for at, line in enumerate(lines)).split(b"\r\n"))
        # the password shows only where the page itself writes it
        self.assertEqual(console.count(b"geheim"), 4)
        self.assertEqual(log.count(b"geheim"), 4)


if __name__ == "__main__":
    unittest.main()
