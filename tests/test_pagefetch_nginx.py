"""test_pagefetch_nginx -- pagefetch against nginx on ports 80 and 443.

Runs inside a private network namespace (netns/run_in_netns with
netns/pagefetch.hosts), where www.test.example and other.test.example are
loopback names and nothing else resolves. The server's certificate comes from
a test CA made for this run and is trusted only through SSL_CERT_FILE.
"""

import os
import unittest

from e2e_support import crlf
from nginx_server import NginxServer
from pagefetch_support import PagefetchTest

HOST = "www.test.example"


class NginxTest(PagefetchTest):

    @classmethod
    def setUpClass(cls):
        cls.data = os.urandom(300 * 1024) + b"\r\n\x00\x1a end"
        cls.server = NginxServer(
            HOST, {"files/data.bin": cls.data},
            "    location = /to-https { return 301 https://$host/files/data.bin; }")

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def trusted(self):
        return {"SSL_CERT_FILE": self.server.ca_file}

    def test_file_over_http_and_https(self):
        cases = [
            (f"==={HOST}/files/data.bin", {}),
            (f"===http://{HOST}:80/files/data.bin", {}),
            (f"===https://{HOST}/files/data.bin", self.trusted()),
            (f"===HTTPS://{HOST}:443/files/data.bin", self.trusted()),
            (f"===http://{HOST}/to-https", self.trusted()),
        ]
        for argument, env in cases:
            with self.subTest(argument=argument):
                self.clear()
                result = self.pagefetch(argument, env=env)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(self.read("pagefetch.out"), self.data)
                self.assertTrue(self.read("pagefetch.dummy").startswith(b"HTTP/1.1 200 OK\r\n"))

    def test_head_over_https_gives_the_length(self):
        result = self.pagefetch("-head", f"===https://{HOST}/files/data.bin", env=self.trusted())
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"\r\nContent-Length: %d\r\n" % len(self.data), self.read("pagefetch.dummy"))
        self.assertEqual(self.read("pagefetch.out"), b"")

    def test_unverified_servers_fail_like_network_failures(self):
        cases = [
            ("untrusted CA", f"===https://{HOST}/files/data.bin", {},
             "unable to get local issuer certificate"),
            ("name not in the certificate", "===https://other.test.example/files/data.bin",
             self.trusted(), "hostname mismatch"),
            ("address not in the certificate", "===https://127.0.0.1/files/data.bin",
             self.trusted(), "IP address mismatch"),
        ]
        self.write("pagefetch.dummy", b"earlier")
        for label, argument, env, reason in cases:
            with self.subTest(label):
                result = self.pagefetch(argument, env=env)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, crlf(
                    "Secure connection failed.",
                    f"Error: certificate verify failed ({reason}) Calling: SSL_connect()"))
                self.assertEqual(self.read("pagefetch.failure"),
                                 crlf("secure", f"certificate verify failed ({reason})"))
                os.remove(self.path("pagefetch.failure"))
                self.assertEqual(self.files(), ["pagefetch.dummy"])

    def test_unknown_names_are_not_resolved(self):
        cases = [
            ("===nowhere.test.example/x", "nowhere.test.example"),
            ("-head", "-head"),  # no blank after it: not an option but the host
        ]
        for argument, host in cases:
            with self.subTest(argument=argument):
                result = self.pagefetch(argument)
                self.assertEqual(result.returncode, 1)
                report = crlf("No connection to host available.", f"Error: ResolveHost: '{host}'.")
                if argument.startswith("==="):
                    self.assertEqual(result.stdout, report)
                    self.assertEqual(self.read("pagefetch.failure"), crlf("host", "unknown host"))
                    os.remove(self.path("pagefetch.failure"))
                else:
                    self.assertTrue(result.stdout.endswith(
                        crlf("Internal Log:", "IP:  0", "") + report), result.stdout)
                self.assertEqual(self.files(), [])

if __name__ == "__main__":
    unittest.main()
