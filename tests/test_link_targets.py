"""test_link_targets -- link targets reach pagefetch as URLs only, never as file names or options."""

import os
import shutil
import unittest

from e2e_support import PAGE_COPIED, SIZETAGS, crlf, mask_run_time, mask_stamps, summary
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

PLACEHOLDER_LINE = b"<p><mb>MB?</mb></p>"
EARLIER_LOG = crlf("=====", "Datei: earlier.htm", "12-20-2006 14:05:33 not existent x")
BYSTANDER = b"the author's notes\r\n"
FOUND = crlf("HTTP/1.0 200 OK", "Content-Length: 1234", "")
MISSING_FETCHER = (b"Fehler: pagefetch nicht gefunden (weder neben sizetags noch im PATH); "
                   b"die http- und https-Links k\xf6nnen nicht gemessen werden, Abbruch.\r\n")
TOO_LONG = b" Linkziel zu lang zum Abrufen (mehr als 128 KB).\r\n"
LONGEST_ARGUMENT = 128 * 1024 - 1


class LinkTargetTest(PagefetchTest):

    def setUp(self):
        # The run's folder is work/ inside the test's own folder, so that the
        # files a hostile target points at outside it are the test's too.
        super().setUp()
        self.outer = self.dir
        self.dir = os.path.join(self.outer, "work")
        os.mkdir(self.dir)
        os.mkdir(self.outside("elsewhere"))

    def outside(self, name):
        return os.path.join(self.outer, name)

    def write_outside(self, name, data):
        with open(self.outside(name), "wb") as f:
            f.write(data)

    def read_outside(self, name):
        with open(self.outside(name), "rb") as f:
            return f.read()

    def annotate(self, *links):
        """Runs sizetags on p.htm with the placeholder line and one line per
        link; gives the page and the console after "Platzhalter:"."""
        page = b"\r\n".join((PLACEHOLDER_LINE,) + links) + b"\r\n"
        self.write("p.htm", page)
        result = self.sizetags("p.htm")
        self.assertEqual(result.returncode, 0)
        return page, result.stdout.split(b"Platzhalter: MB?\r\n", 1)[1]

    def test_hostile_targets_touch_no_file(self):
        absolute = self.outside("elsewhere/abs.txt")
        cases = [
            ("blank and a folder file", b"x notes.txt", b"/x%20notes.txt"),
            ("blank and the page", b"x p.htm", b"/x%20p.htm"),
            ("blank and the log", b"x SIZETAGS.LOG", b"/x%20SIZETAGS.LOG"),
            ("blank and a way out", b"x ../escape.txt", b"/x%20../escape.txt"),
            ("blank and an absolute path", b"x " + absolute.encode(),
             b"/x%20" + absolute.encode()),
            ("NUL and a folder file", b"x\0notes.txt", b"/x%00notes.txt"),
            ("tab and a folder file", b"x\tnotes.txt", b"/x%09notes.txt"),
        ]
        for label, tail, request_path in cases:
            with self.subTest(label):
                self.clear()
                self.write("notes.txt", BYSTANDER)
                self.write("SIZETAGS.LOG", EARLIER_LOG)
                self.write_outside("escape.txt", BYSTANDER)
                self.write_outside("elsewhere/abs.txt", BYSTANDER)
                server = self.serve({("HEAD", request_path.decode("latin-1")): Reply(FOUND)})
                target = f"http://127.0.0.1:{server.port}/".encode() + tail
                page, console = self.annotate(b'<a href="' + target + b'">MB?</a>')
                self.assertEqual(self.read("p.htm"), page)
                self.assertEqual(self.read("p.htm.bytes"), page)
                self.assertEqual(self.read("notes.txt"), BYSTANDER)
                self.assertEqual(self.read_outside("escape.txt"), BYSTANDER)
                self.assertEqual(self.read_outside("elsewhere/abs.txt"), BYSTANDER)
                self.assertEqual(server.requests[0].raw.split(b"\r\n")[0],
                                 b"HEAD " + request_path + b" HTTP/1.0")
                self.assertEqual(mask_run_time(console), target + b" 1234 1.234 Bytes\r\n" +
                                 summary(1, 1) + PAGE_COPIED)
                self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                                 mask_stamps(EARLIER_LOG) + crlf("=====", "Datei: p.htm") +
                                 b"D T         1234 " + target + b" (1.234 Bytes)\r\n")
                self.assertEqual(self.read("SIZETAGS.OUT").split(b"\r\n")[1],
                                 b'<a href="' + target + b'">1.234 Bytes</a>')

    def test_target_too_long_for_one_argument_is_not_started(self):
        server = self.serve({})
        start = f"http://127.0.0.1:{server.port}/".encode()
        for length, started in ((LONGEST_ARGUMENT, True), (LONGEST_ARGUMENT + 1, False)):
            with self.subTest(argument_length=length):
                target = start + b"a" * (length - len(b"===") - len(start))
                before = len(server.requests)
                _, console = self.annotate(b'<a href="' + target + b'">MB?</a>')
                self.assertEqual(len(server.requests) > before, started)
                self.assertEqual(console.startswith(target + TOO_LONG), not started)
                if not started:
                    self.assertEqual(mask_run_time(console),
                                     target + TOO_LONG + b" not existent\r\n" + summary(1, 0) +
                                     PAGE_COPIED)
                    log = mask_stamps(self.read("SIZETAGS.LOG"))
                    self.assertTrue(log.endswith(b"D T not existent " + target + b"\r\n"))

    def test_missing_pagefetch_stops_a_page_with_http_links(self):
        # A copy of sizetags with nothing beside it, and a PATH without pagefetch.
        shutil.copy(SIZETAGS, self.outside("elsewhere/sizetags"))
        server = self.serve({})
        env = dict(os.environ, PATH=self.outside("elsewhere/empty"))
        http = f'<a href="http://127.0.0.1:{server.port}/a">MB?</a>'.encode()
        cases = [
            # (label, link lines, exit code, whether the page is annotated)
            ("http links", [http, http.replace(b"http:", b"https:")], 1, False),
            ("no http link", [b'<a href="gopher://h/x">MB?</a>'], 0, True),
        ]
        for label, links, code, annotated in cases:
            with self.subTest(label):
                self.write("SIZETAGS.OUT", b"the earlier page\r\n")
                self.write("SIZETAGS.LOG", EARLIER_LOG)
                self.write("p.htm", b"\r\n".join([PLACEHOLDER_LINE] + links) + b"\r\n")
                result = self.run_program(self.outside("elsewhere/sizetags"), "p.htm", env=env)
                self.assertEqual(result.returncode, code)
                console = result.stdout.split(b"Platzhalter: MB?\r\n", 1)[1]
                if annotated:
                    self.assertNotIn(b"pagefetch", console)
                    self.assertNotEqual(self.read("SIZETAGS.OUT"), b"the earlier page\r\n")
                    continue
                self.assertEqual(console, MISSING_FETCHER)
                self.assertEqual(self.read("SIZETAGS.OUT"), b"the earlier page\r\n")
                self.assertEqual(self.read("SIZETAGS.LOG"), EARLIER_LOG)
        self.assertEqual(server.requests, [])

if __name__ == "__main__":
    unittest.main()
