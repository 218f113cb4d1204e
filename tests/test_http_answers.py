"""test_http_answers -- answers that are not the file itself: interim answers,
answers without a body, sizes that are no size, and servers that never answer.

One page, a link per row, measured by sizetags against a scripted server on
loopback; each row gives its link's console after the target and its log
lines. pagefetch's own view of the same answers is checked where it differs."""

import os
import unittest

from e2e_support import annotate_links
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

LIMITS = {"PAGEFETCH_IDLE_TIMEOUT_MS": "2000", "PAGEFETCH_CONNECT_TIMEOUT_MS": "2000",
          "PAGEFETCH_FETCH_TIMEOUT_MS": "4000"}
EARLY = b"HTTP/1.1 103 Early Hints\r\nLink: </s.css>; rel=preload\r\n\r\n"
CONTINUE = b"HTTP/1.1 100 Continue\r\n\r\n"
FIVE = b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n"
NO_LENGTH = b"HTTP/1.1 200 OK\r\n\r\n"
NO_CONTENT = b"HTTP/1.1 204 No Content\r\nContent-Length: 12345\r\n\r\n"
CHUNKED = b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
PARTIAL = b"HTTP/1.1 206 Partial Content\r\n"
NO_SIZE = " keine verwendbare Gr\xf6\xdfe"
REASON = " " * 20 + "Reason: "


def both(head, get):
    return {"HEAD": Reply(head), "GET": Reply(get)}


# the link after the server's address, the path the server is asked for,
# its replies (per method), the console after the link target, the log lines
# (the first after the stamp; the link written as {u})
ROWS = [
    ("/early", "/early", both(EARLY + FIVE, EARLY + FIVE + b"hello"),
     " 5 5 Bytes", ["            5 {u} (5 Bytes)"]),
    ("/continue", "/continue", both(CONTINUE + NO_LENGTH, CONTINUE + EARLY + NO_LENGTH + b"hello"),
     " 5 5 Bytes", ["            5 {u} (*5 Bytes*)"]),
    # addresses as browsers clean them
    ("/pub\\a.zip", "/pub/a.zip", both(FIVE, FIVE), " 5 5 Bytes", ["            5 {u} (5 Bytes)"]),
    ("/x/../tool.zip", "/tool.zip", both(FIVE, FIVE), " 5 5 Bytes",
     ["            5 {u} (5 Bytes)"]),
    ("/../up.zip", "/up.zip", both(FIVE, FIVE), " 5 5 Bytes", ["            5 {u} (5 Bytes)"]),
    ("?datei=7", "/?datei=7", both(FIVE, FIVE), " 5 5 Bytes", ["            5 {u} (5 Bytes)"]),
    # answers whose length is none of the file's
    ("/no-content", "/no-content", both(NO_CONTENT, NO_CONTENT), NO_SIZE,
     ["      no size {u}", REASON + "a 204 answer carries no file"]),
    ("/empty-get", "/empty-get", {"HEAD": Reply(NO_LENGTH), "GET": Reply(close_without_sending=True)},
     NO_SIZE, ["      no size {u}", REASON + "the download got an empty answer"]),
    *[(f"/chunks-{name}", f"/chunks-{name}", both(CHUNKED, CHUNKED + body), NO_SIZE,
       ["      no size {u}", REASON + "the chunked body is cut off or broken"])
      for name, body in [("cut", b"5\r\nhel"), ("past-64-bits", b"10000000000000000\r\nab\r\n0\r\n\r\n"),
                         ("negative", b"-5\r\nab\r\n0\r\n\r\n")]],
    ("/open-total", "/open-total",
     both(NO_LENGTH, PARTIAL + b"Content-Range: bytes 0-2/*\r\nContent-Length: 3\r\n\r\nabc"),
     NO_SIZE, ["      no size {u}", REASON + "the partial answer names no usable total"]),
    ("/two-totals", "/two-totals",
     both(NO_LENGTH, PARTIAL + b"Content-Range: bytes 0-2/22000\r\nContent-Range: bytes 0-2/33000\r\n"
          b"Content-Length: 3\r\n\r\nabc"),
     NO_SIZE, ["      no size {u}", REASON + "the Content-Range lines name different totals"]),
]
class HttpAnswersTest(PagefetchTest):

    in_memory = True

    def serve_rows(self, rows):
        script = {}
        for _, path, replies, _, _ in rows:
            for method, reply in replies.items():
                script[(method, path)] = reply
        return self.serve(script)

    def test_each_answer_gets_its_own_report(self):
        server = self.serve_rows(ROWS)
        base = f"http://127.0.0.1:{server.port}"
        urls = [base + link for link, _, _, _, _ in ROWS]
        os.environ.update(LIMITS)
        self.addCleanup(lambda: [os.environ.pop(name) for name in LIMITS])
        console, log, _ = annotate_links(self, urls, "")
        expected_console = b"".join((url + text + "\r\n").encode("latin-1")
                                    for url, (_, _, _, text, _) in zip(urls, ROWS))
        expected_log = b"".join(("D T" * (at == 0) + line.format(u=url) + "\r\n").encode("latin-1")
                                for url, (*_, lines) in zip(urls, ROWS)
                                for at, line in enumerate(lines))
        self.assertEqual(console, expected_console)
        self.assertEqual(log, expected_log)

    def test_pagefetch_keeps_the_bytes_received_and_writes_the_body(self):
        server = self.serve({"/early": Reply(EARLY + CONTINUE + FIVE + b"hello")})
        result = self.pagefetch(f"===127.0.0.1:{server.port}/early", env=LIMITS)
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        self.assertEqual(self.read("pagefetch.dummy"), EARLY + CONTINUE + FIVE + b"hello")
        self.assertEqual(self.read("pagefetch.out"), b"hello")


if __name__ == "__main__":
    unittest.main()
