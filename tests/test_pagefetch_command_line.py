"""test_pagefetch_command_line -- the banner, the command log and the usage stops."""

import subprocess
import unittest

from e2e_support import crlf
from pagefetch_support import PagefetchTest, banner

URL_EMPTY = crlf("URL is empty. See usage!", "")
NO_URL = crlf("No URL given.", "Usage: URL [filename]")


class CommandLineTest(PagefetchTest):

    def test_usage_stops_write_no_file(self):
        cases = [
            # arguments, exit code, console
            ((), 0, banner() + URL_EMPTY),
            (("===",), 0, URL_EMPTY),
            (("===", "host.example/x"), 0, URL_EMPTY),  # the blank after the marker stays
            (("===", "-head", "host.example/x"), 0, URL_EMPTY),
            (("-HEAD", "===http:///x"), 1, NO_URL),
            (("http:///x", "out.txt"), 1, banner() + crlf(
                "Command log: http:///x out.txt", "Command: http:///x out.txt", "URL: /x",
                "Host: ", "Path: x", "File: out.txt", "") + NO_URL),
        ]
        for args, exit_code, console in cases:
            with self.subTest(args=args):
                result = self.pagefetch(*args)
                self.assertEqual(result.returncode, exit_code)
                self.assertEqual(result.stdout, console)
                self.assertEqual(self.files(), [])

    def test_no_url_waits_for_a_key(self):
        process = self.start_pagefetch("===http:///x")
        with self.assertRaises(subprocess.TimeoutExpired):
            process.wait(0.5)
        out, _ = process.communicate(b"k", timeout=10)
        self.assertEqual(process.returncode, 1)
        self.assertEqual(out, NO_URL)

if __name__ == "__main__":
    unittest.main()
