"""test_ftp_resolution -- the FTP client's name lookup ends at its connect
limit, inside a private network namespace (netns/limits.hosts) whose DNS
server reads every query and never answers."""

import os
import time
import unittest

from e2e_support import WorkDirTest, mask_run_time
from ftp_support import console
from silent_dns import start_silent_dns

MARGIN = 2.0


class SilentDnsFtpTest(WorkDirTest):

    in_memory = True

    def setUp(self):
        super().setUp()
        self.dns = start_silent_dns(self)

    def test_lookup_ends_at_the_connect_limit_as_an_unknown_host(self):
        self.write("p.htm", b"<p><mb>MB?</mb></p>\n<a href=ftp://silent.test.example/f.zip>MB?</a>\n")
        env = dict(os.environ, SIZETAGS_FTP_CONNECT_TIMEOUT_MS="1500")
        started = time.monotonic()
        result = self.sizetags("p.htm", env=env)
        seconds = time.monotonic() - started
        print(f"\n  silent DNS: {seconds:.2f} s", end=" ")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(mask_run_time(result.stdout), console("ftp://silent.test.example/f.zip" + "Unkown host "))
        self.assertIn(b"Unbekannter Host silent.test.example.", self.read("SIZETAGS.TMP"))
        self.assertGreater(seconds, 1.4)
        self.assertLess(seconds, 1.5 + MARGIN)
        # the wait was for the name server, not for something else
        self.dns.settimeout(1)
        query, _ = self.dns.recvfrom(4096)
        self.assertIn(b"\x06silent\x04test\x07example\x00", query)


if __name__ == "__main__":
    unittest.main()
