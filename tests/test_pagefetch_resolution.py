"""test_pagefetch_resolution -- name resolution and IPv6, inside a private
network namespace (netns/limits.hosts): [v6] literals, a name with IPv6
addresses only, a name whose first address refuses, and a DNS server that
never answers, which must end at the connect limit."""

import socket
import time
import unittest

from pagefetch_support import PagefetchTest, request
from scripted_http_server import Reply
from silent_dns import in_private_namespace, start_silent_dns

MARGIN = 2.0
BODY = b"six"
OK = b"HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n" + BODY


class Ipv6Test(PagefetchTest):

    def setUp(self):
        super().setUp()
        if not in_private_namespace():
            self.fail("run this test through netns/run_in_netns with netns/limits.hosts")

    def test_fetches_over_ipv6(self):
        six = self.serve({"/f": Reply(OK)}, host="::1")
        four = self.serve({"/f": Reply(OK)})
        cases = [
            # server, URL host, the loud log's IP line
            (six, f"[::1]:{six.port}", b"IP: ::1\r\n"),
            (six, f"six.test.example:{six.port}", b"IP: ::1\r\n"),
            # both families, ::1 first: it refuses, so 127.0.0.1 must be tried
            (four, f"both.test.example:{four.port}", b"IP:  16777343\r\n"),
        ]
        for server, host, ip_line in cases:
            with self.subTest(host=host):
                self.clear()
                server.requests.clear()
                result = self.pagefetch(f"http://{host}/f")
                self.assertEqual(result.returncode, 0)
                self.assertIn(b"Internal Log:\r\n" + ip_line, result.stdout)
                self.assertEqual([r.raw for r in server.requests], [request("GET", host, "f")])
                self.assertEqual(self.read("pagefetch.out"), BODY)

    def test_ipv6_literal_without_a_server_is_refused(self):
        with socket.socket(socket.AF_INET6) as probe:
            probe.bind(("::1", 0))
            port = probe.getsockname()[1]
        result = self.pagefetch(f"===http://[::1]:{port}/f")
        self.assertEqual((result.returncode, result.stdout),
                         (1, b"Socket error. Connection to internet has a problem.\r\n"
                             b"Error: 10061 Calling: connect()\r\n"))


class SilentDnsTest(PagefetchTest):
    """/etc/resolv.conf names a server on 127.0.0.1 that reads every query
    and never answers."""

    in_memory = True

    def setUp(self):
        super().setUp()
        self.dns = start_silent_dns(self)

    def test_resolution_ends_at_the_connect_limit(self):
        env = {"PAGEFETCH_CONNECT_TIMEOUT_MS": "1500", "PAGEFETCH_FETCH_TIMEOUT_MS": "20000"}
        for argument in ("===http://silent.test.example/f", "===https://silent.test.example/f"):
            with self.subTest(argument=argument):
                started = time.monotonic()
                result = self.pagefetch(argument, env=env)
                seconds = time.monotonic() - started
                print(f"\n  silent DNS: {seconds:.2f} s", end=" ")
                self.assertEqual((result.returncode, result.stdout),
                                 (1, b"No connection to host available.\r\n"
                                     b"Error: ResolveHost: 'silent.test.example'.\r\n"))
                self.assertGreater(seconds, 1.4)
                self.assertLess(seconds, 1.5 + MARGIN)
                # the wait was for the name server, not for something else
                self.dns.settimeout(1)
                query, _ = self.dns.recvfrom(4096)
                self.assertIn(b"\x06silent\x04test\x07example\x00", query)
                self.dns.settimeout(0)
                for _ in range(100):  # the other queries of this lookup
                    try:
                        self.dns.recvfrom(4096)
                    except BlockingIOError:
                        break


if __name__ == "__main__":
    unittest.main()
