"""test_pagefetch_exchange -- pagefetch's exchange with a scripted server.

Request bytes, console logs, network failures and time limits."""

import os
import socket
import time
import unittest

from e2e_support import crlf
from pagefetch_support import CLOSING_NOTES, PagefetchTest, banner, request, unused_port
from scripted_http_server import Reply

SHORT_LIMITS = {"PAGEFETCH_IDLE_TIMEOUT_MS": "1500", "PAGEFETCH_CONNECT_TIMEOUT_MS": "1500"}


class RequestTest(PagefetchTest):

    def test_request_bytes_as_received(self):
        server = self.serve({"/dir/page.html": Reply(b"HTTP/1.0 200 OK\r\n\r\n")})
        host = f"127.0.0.1:{server.port}"
        cases = [
            (("-head", f"===http://{host}/dir/page.html"), "HEAD", "dir/page.html"),
            ((f"==={host}/dir/page.html",), "GET", "dir/page.html"),
            (("-GET", f"===HTTP://{host}/dir/page.html"), "GET", "dir/page.html"),
            (("-head", f"==={host}"), "HEAD", ""),
        ]
        for args, method, path in cases:
            with self.subTest(args=args):
                before = len(server.requests)
                self.assertEqual(self.pagefetch(*args).returncode, 0)
                self.assertEqual(len(server.requests), before + 1)
                self.assertEqual(server.requests[-1].raw, request(method, host, path))
        self.assertEqual(len(request("HEAD", "host.example", "dir/page.html")), 99)

    def test_loud_transcript_of_a_chunked_response(self):
        header = b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n"
        body = bytes(range(256)) * 16
        response = header + body[:3232 - len(header)]
        server = self.serve({"/f.txt": Reply(response, chunks=[1460, 1460, 312],
                                             chunk_delay=0.15)})
        host = f"127.0.0.1:{server.port}"
        result = self.pagefetch(f"http://{host}/f.txt", "saved.txt")
        self.assertEqual(result.returncode, 0)
        expected = (banner() + crlf(
            f"Command log: http://{host}/f.txt saved.txt", f"Command: http://{host}/f.txt saved.txt",
            f"URL: {host}/f.txt", f"Host: {host}", "Path: f.txt", "File: saved.txt", "",
            "Internal Log:", "IP:  16777343", "", "Contact log:")
            + request("GET", host, "f.txt") + crlf(
            "Download log:", " 1. step:  1460 of  1460", " 2. step:  1460 of  2920",
            " 3. step:  312 of  3232", "", "Laenge Download: 3232 Bytes.", "File log:")
            + header[:-3] + crlf("", "", f"Start of data:  {len(header) - 3}",
                                 "File length: 3232", f"Data length:  {3232 - len(header)}")
            + CLOSING_NOTES)
        self.assertEqual(result.stdout, expected)
        self.assertEqual(self.read("pagefetch.dummys"), response)
        self.assertEqual(self.read("pagefetch.dummy"), response)
        self.assertEqual(self.read("saved.txt"), response[len(header):])

    def test_target_file_names_in_folders(self):
        os.makedirs(self.path("sub/Deep"))
        server = self.serve({"/f": Reply(b"HTTP/1.0 200 OK\r\n\r\nbody")})
        cases = [
            # target name as given, where the body lands (None: nowhere)
            ("sub/x.out", "sub/x.out"),
            ("SUB/X.out", "sub/X.out"),
            ("Sub/DEEP/y", "sub/Deep/y"),
            ("missing/x.out", None),
        ]
        for name, landed in cases:
            with self.subTest(name):
                result = self.pagefetch(f"===127.0.0.1:{server.port}/f", name)
                self.assertEqual(result.returncode, 0 if landed else 2)
                refusal = crlf("Error: the file " + name + " could not be written.")
                if landed is None:
                    self.assertIn(refusal, result.stdout)
                    self.assertFalse(os.path.exists(self.path("missing")))
                else:
                    self.assertNotIn(refusal, result.stdout)
                    self.assertEqual(self.read(landed), b"body")

    def test_server_closing_without_an_answer(self):
        server = self.serve({"/x": Reply(close_without_sending=True)})
        result = self.pagefetch(f"127.0.0.1:{server.port}/x")
        self.assertEqual(result.returncode, 0)
        # The one scan step of an empty response echoes its window's zero byte.
        self.assertIn(crlf("Download log:", "", "Laenge Download: 0 Bytes.", "File log:",
                           "\0", "", "Start of data:  1", "File length: 0", "Data length: -4"),
                      result.stdout)
        for name in ("pagefetch.dummys", "pagefetch.dummy", "pagefetch.out"):
            self.assertEqual(self.read(name), b"")


class NetworkFailureTest(PagefetchTest):

    def test_failure_reports(self):
        port = unused_port()
        refused = crlf("Socket error. Connection to internet has a problem.",
                       "Error: 10061 Calling: connect()")
        unresolved = crlf("No connection to host available.", "Error: ResolveHost: '0.0.0.0'.")
        cases = [
            # quiet runs print the report alone; loud runs end with the
            # resolution log and the report
            # quiet runs leave sizetags the kind and the reason
            (f"===127.0.0.1:{port}/x", refused, b"connect\r\nConnection refused\r\n"),
            (f"127.0.0.200:{port}/x", crlf("Internal Log:", "IP: -939523969", "") + refused,
             None),
            ("===0.0.0.0/x", unresolved, b"host\r\nunknown host\r\n"),
            ("0.0.0.0/x", crlf("Internal Log:", "IP:  0", "") + unresolved, None),
        ]
        self.write("pagefetch.dummy", b"earlier")
        for argument, console, failure in cases:
            with self.subTest(argument=argument):
                result = self.pagefetch(argument)
                self.assertEqual(result.returncode, 1)
                if argument.startswith("==="):
                    self.assertEqual(result.stdout, console)
                else:
                    self.assertTrue(result.stdout.startswith(banner()))
                    self.assertTrue(result.stdout.endswith(console), result.stdout)
                if failure is not None:
                    self.assertEqual(self.read("pagefetch.failure"), failure)
                    os.remove(self.path("pagefetch.failure"))
                self.assertEqual(self.files(), ["pagefetch.dummy"])
                self.assertEqual(self.read("pagefetch.dummy"), b"earlier")

    def test_quiet_failure_waits_six_seconds_for_a_key(self):
        process = self.start_pagefetch(f"===127.0.0.1:{unused_port()}/x")
        started = time.monotonic()
        process.wait(15)
        waited = time.monotonic() - started
        self.assertEqual(process.returncode, 1)
        self.assertGreaterEqual(waited, 5.9)
        self.assertLess(waited, 10)

    def test_connect_time_limit(self):
        # A listener whose accept queue is full drops further connection
        # attempts, so the connect neither succeeds nor is refused.
        listener = socket.socket()
        self.addCleanup(listener.close)
        listener.bind(("127.0.0.1", 0))
        listener.listen(0)
        port = listener.getsockname()[1]
        for _ in range(3):
            filler = socket.socket()
            self.addCleanup(filler.close)
            filler.setblocking(False)
            filler.connect_ex(("127.0.0.1", port))
        started = time.monotonic()
        result = self.pagefetch(f"===127.0.0.1:{port}/x", env=SHORT_LIMITS)
        self.assertLess(time.monotonic() - started, 5)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, crlf("Socket error. Connection to internet has a problem.",
                                             "Error: 10060 Calling: connect()"))


class StalledServerTest(PagefetchTest):

    def test_idle_limit_ends_the_download_with_what_came(self):
        # A server that sends nothing at all is a network failure
        # (test_http_answers); one that stops after its header has answered.
        header = b"HTTP/1.0 200 OK\r\n\r\n"
        server = self.serve({"/half": Reply(header + b"body", stall_after_header=30)})
        started = time.monotonic()
        result = self.pagefetch(f"===127.0.0.1:{server.port}/half", env=SHORT_LIMITS)
        self.assertLess(time.monotonic() - started, 5)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(self.read("pagefetch.dummy"), header)
        self.assertEqual(self.read("pagefetch.out"), b"")

    def test_reset_mid_body_keeps_the_bytes_so_far(self):
        response = b"HTTP/1.0 200 OK\r\n\r\n" + b"b" * 5000
        server = self.serve({"/r": Reply(response, chunks=1000, chunk_delay=0.2,
                                         reset_after=3000)})
        result = self.pagefetch(f"===127.0.0.1:{server.port}/r")
        self.assertEqual(result.returncode, 0)
        received = self.read("pagefetch.dummy")
        self.assertGreaterEqual(len(received), 2000)
        self.assertLessEqual(len(received), 3000)
        self.assertEqual(received, response[:len(received)])
        self.assertEqual(self.read("pagefetch.out"), received[19:])


if __name__ == "__main__":
    unittest.main()
