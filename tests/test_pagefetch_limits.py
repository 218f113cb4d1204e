"""test_pagefetch_limits -- pagefetch against servers made to outlast its
limits, on loopback: a TLS handshake or a TLS record dripped a byte at a
time, a redirection chain that trickles, and Location values that lead to
no web address. Each run must end within its limit plus a small margin."""

import os
import select
import socket
import ssl
import tempfile
import threading
import time
import unittest

from nginx_server import make_certificates
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

MARGIN = 3.0  # seconds a loaded machine may add to a limit
DRIP_DELAY = 0.3
MAX_DRIPS = 400  # bounds every dripping server to two minutes


class DrippingTlsServer:
    """Accepts connections on 127.0.0.1 and answers each with `answer(sock)`,
    in a thread of its own; stops at the end of the test."""

    def __init__(self, answer):
        self._answer = answer
        self._stopping = threading.Event()
        self._listener = socket.create_server(("127.0.0.1", 0))
        self._listener.settimeout(0.1)
        self.port = self._listener.getsockname()[1]
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def _serve(self):
        deadline = time.monotonic() + 120
        while not self._stopping.is_set() and time.monotonic() < deadline:
            try:
                connection, _ = self._listener.accept()
            except socket.timeout:
                continue
            with connection:
                try:
                    self._answer(connection, self._stopping)
                except OSError:
                    pass  # the client gave up, as it should

    def stop(self):
        self._stopping.set()
        self._thread.join(10)
        self._listener.close()


def drip(connection, data, stopping):
    """Sends `data` one byte every DRIP_DELAY seconds until the peer leaves."""
    for byte in data[:MAX_DRIPS]:
        if stopping.wait(DRIP_DELAY):
            return
        connection.sendall(bytes([byte]))


def drip_handshake(connection, stopping):
    connection.recv(65536)  # the ClientHello
    connection.sendall(b"\x16\x03\x03\x40\x00")  # a handshake record of 16 KiB announced
    drip(connection, b"\x02" * MAX_DRIPS, stopping)


def tls_then_drip(context):
    """A real handshake through memory buffers, then one record of the
    response dripped over the socket."""
    def answer(connection, stopping):
        incoming, outgoing = ssl.MemoryBIO(), ssl.MemoryBIO()
        session = context.wrap_bio(incoming, outgoing, server_side=True)
        connection.settimeout(10)
        for _ in range(20):
            try:
                session.do_handshake()
                break
            except ssl.SSLWantReadError:
                connection.sendall(outgoing.read())
                data = connection.recv(65536)
                if not data:
                    return
                incoming.write(data)
        connection.sendall(outgoing.read())
        session.write(b"HTTP/1.0 200 OK\r\nContent-Length: 200\r\n\r\n" + b"d" * 200)
        drip(connection, outgoing.read(), stopping)
    return answer


class TlsDripTest(PagefetchTest):

    in_memory = True

    def serve_tls(self, answer):
        server = DrippingTlsServer(answer)
        self.addCleanup(server.stop)
        return server

    def timed(self, *args, env):
        started = time.monotonic()
        result = self.pagefetch(*args, env=env)
        return result, time.monotonic() - started

    def test_dripped_handshake_ends_at_the_connect_limit(self):
        server = self.serve_tls(drip_handshake)
        env = {"PAGEFETCH_CONNECT_TIMEOUT_MS": "1500", "PAGEFETCH_IDLE_TIMEOUT_MS": "20000",
               "PAGEFETCH_FETCH_TIMEOUT_MS": "20000"}
        result, seconds = self.timed(f"===https://127.0.0.1:{server.port}/f", env=env)
        print(f"\n  dripped handshake: {seconds:.2f} s", end=" ")
        self.assertEqual((result.returncode, result.stdout),
                         (1, b"Secure connection failed.\r\nError: no answer within the time "
                             b"limit Calling: SSL_connect()\r\n"))
        self.assertGreater(seconds, 1.4)
        self.assertLess(seconds, 1.5 + MARGIN)

    def test_dripped_record_ends_at_the_fetch_or_idle_limit(self):
        root = tempfile.mkdtemp(prefix="tls-drip-")
        make_certificates(root, "localhost")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(os.path.join(root, "server.pem"), os.path.join(root, "server.key"))
        server = self.serve_tls(tls_then_drip(context))
        trust = {"SSL_CERT_FILE": os.path.join(root, "ca.pem"),
                 "PAGEFETCH_CONNECT_TIMEOUT_MS": "5000"}
        # Nothing of the answer came: a network failure.
        cases = [
            # limits, the limit that must end the run, the console
            ({"PAGEFETCH_FETCH_TIMEOUT_MS": "3000", "PAGEFETCH_IDLE_TIMEOUT_MS": "20000"}, 3.0,
             b"No answer from the server within the time limit (3000 ms).\r\n"
             b"Error: 10060 Calling: recv()\r\n"),
            ({"PAGEFETCH_FETCH_TIMEOUT_MS": "20000", "PAGEFETCH_IDLE_TIMEOUT_MS": "1500"}, 1.5,
             b"No answer from the server within the idle time limit (1500 ms).\r\n"
             b"Error: 10060 Calling: recv()\r\n"),
        ]
        for limits, limit, console in cases:
            with self.subTest(limits=limits):
                self.clear()
                result, seconds = self.timed(f"===https://localhost:{server.port}/f",
                                             env=trust | limits)
                print(f"\n  dripped record, limit {limit} s: {seconds:.2f} s", end=" ")
                self.assertEqual((result.returncode, result.stdout), (1, console))
                self.assertFalse(self.exists("pagefetch.dummy"))
                self.assertGreater(seconds, limit - 0.1)
                self.assertLess(seconds, limit + MARGIN)


class RunLimitTest(PagefetchTest):

    in_memory = True

    def test_trickling_redirection_chain_ends_within_one_fetch_limit(self):
        # Each hop sends its Location at once, then trickles the rest of its
        # header for 1.5 s: six hops would take 9 s against a 3 s limit.
        hops = {}
        for n in range(6):
            data = (f"HTTP/1.0 302 Found\r\nLocation: /r{n + 1}\r\n".encode()
                    + b"X-Filler: 1\r\n" * 10 + b"\r\n")
            first = data.index(b"\r\n", data.index(b"Location")) + 2
            hops[f"/r{n}"] = Reply(data, chunks=[first, 14], chunk_delay=0.15)
        server = self.serve(hops)
        env = {"PAGEFETCH_FETCH_TIMEOUT_MS": "3000", "PAGEFETCH_IDLE_TIMEOUT_MS": "20000"}
        for method in ("-head ", ""):
            with self.subTest(method=method):
                self.clear()
                server.requests.clear()
                started = time.monotonic()
                result = self.pagefetch(f"{method}===127.0.0.1:{server.port}/r0", env=env)
                seconds = time.monotonic() - started
                print(f"\n  trickling chain {method or 'GET'}: {seconds:.2f} s, "
                      f"{len(server.requests)} requests", end=" ")
                self.assertLess(seconds, 3.0 + MARGIN)
                self.assertTrue(result.stdout.startswith(b" 1. redirection, new start with: /r1"))
                # cut in a download, or with the deadline reached between two
                cut = b"Download ended at the time limit (3000 ms).\r\n"
                ending = {0: cut, 1: cut + b"Error: 10060 Calling: connect()\r\n"}
                self.assertIn(result.returncode, ending)
                self.assertTrue(result.stdout.endswith(ending[result.returncode]), result.stdout)
                self.assertLess(len(server.requests), 6)
                # a cut response is the last: its Location is not followed
                # (with the deadline reached between two hops, the last
                # Location was followed but no time was left to fetch it)
                last = len(server.requests)
                if result.returncode == 0:
                    self.assertNotIn(f"start with: /r{last}\r\n".encode(), result.stdout)
                else:
                    self.assertIn(f"start with: /r{last}\r\n".encode(), result.stdout)


class NoWebAddressTest(PagefetchTest):
    """A Location that names another scheme or no host ends the run at once
    with exit code 1, even while someone could still press a key."""

    def test_run_ends_with_a_clear_line(self):
        server = self.serve({})
        for location in ["file:///etc/passwd", "http:///x", "HTTPS:///x", "ftp://h.example/f",
                         "javascript://x"]:
            with self.subTest(location=location):
                self.clear()
                server.requests.clear()
                server.set_reply("/moved", Reply(
                    f"HTTP/1.0 302 Found\r\nLocation: {location}\r\n\r\n".encode()))
                process = self.start_pagefetch(f"===127.0.0.1:{server.port}/moved")
                started = time.monotonic()
                ready, _, _ = select.select([process.stdout], [], [], 10)
                self.assertTrue(ready)
                self.assertEqual(process.wait(timeout=10), 1)
                self.assertLess(time.monotonic() - started, MARGIN)
                self.assertEqual(process.stdout.read(),
                                 f" 1. redirection, new start with: {location}\r\n"
                                 "Redirection to no http or https URL.\r\n".encode())
                self.assertEqual([r.path for r in server.requests], ["/moved"])

    def test_relative_and_web_locations_are_still_followed(self):
        server = self.serve({"/ok": Reply(b"HTTP/1.0 200 OK\r\n\r\nfine")})
        base = f"127.0.0.1:{server.port}"
        for location in ["/ok", "ok", f"http://{base}/ok", f"HTTP://{base}/ok"]:
            with self.subTest(location=location):
                self.clear()
                server.set_reply("/moved", Reply(
                    f"HTTP/1.0 302 Found\r\nLocation: {location}\r\n\r\n".encode()))
                result = self.pagefetch(f"==={base}/moved")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.read("pagefetch.out"), b"fine")


if __name__ == "__main__":
    unittest.main()
