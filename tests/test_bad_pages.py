"""test_bad_pages -- pages no author means to write: the run ends, reports, keeps the page."""

import os
import subprocess
import time
import unittest

from e2e_support import (PAGE_COPIED, SIZETAGS, WorkDirTest, credit_note, crlf, mask_run_time,
                          summary)
from scripted_http_server import Reply, ScriptedHttpServer

MIB = 1024 * 1024
SANITIZED = os.environ.get("SANITIZED") == "1"


class BadPagesTest(WorkDirTest):

    def run_measured(self, *args):
        """Runs sizetags under /usr/bin/time; gives the result and peak memory in MiB."""
        result = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", self.path(".rss"),
                                 SIZETAGS, *args], cwd=self.dir, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.path(".rss")) as f:
            peak_mib = int(f.read().split()[-1]) / 1024
        os.remove(self.path(".rss"))
        return result, peak_mib

    def check_page_kept(self, name, page):
        self.assertEqual(self.read(name), page)
        self.assertEqual(self.read(name + ".bytes"), page)

    def test_big_page_streams_in_bounded_memory(self):
        line = b"<p>filler text of a long page, no links here " + b"x" * 50 + b"</p>\n"
        page = b"<mb>MB?</mb>\n" + line * (200 * MIB // len(line))
        self.write("big.htm", page)
        _, peak = self.run_measured("big.htm")
        self.assertEqual(os.path.getsize(self.path("SIZETAGS.OUT")),
                         len(page) + page.count(b"\n") + len(credit_note()))
        self.check_page_kept("big.htm", page)
        if not SANITIZED:
            self.assertLess(peak, 64)

    def test_one_line_of_100_mib(self):
        body = b"y" * (100 * MIB)
        page = b"<mb>MB?</mb>\n<a href=\"gopher://h/x\">MB?</a>" + body + b"\n"
        self.write("long.htm", page)
        result, peak = self.run_measured("long.htm")
        self.assertIn(b"gopher://h/xCan't gopher\r\n", result.stdout)
        self.assertEqual(self.read("SIZETAGS.OUT"), page.replace(b"\n", b"\r\n") + credit_note())
        self.check_page_kept("long.htm", page)
        if not SANITIZED:
            self.assertLess(peak, 4 * 100)

    def test_measured_line_of_100_mib_is_copied_once(self):
        server = ScriptedHttpServer({("HEAD", "/f"): Reply(
            b"HTTP/1.0 200 OK\r\nContent-Length: 123456\r\n\r\n")}).start()
        self.addCleanup(server.stop)
        body = b"y" * (100 * MIB)
        link = b"<a href=\"http://127.0.0.1:%d/f\">MB?</a>" % server.port
        self.write("long.htm", b"<mb>MB?</mb>\n" + link + body + b"\n")
        _, peak = self.run_measured("long.htm")
        self.assertEqual(self.read("SIZETAGS.OUT"), b"<mb>MB?</mb>\r\n" +
                         link.replace(b"MB?", b"121 KB") + body + b"\r\n" + credit_note())
        if not SANITIZED:  # the line and its rewritten copy, nothing more
            self.assertLess(peak, 2.2 * 100)

    def test_odd_bytes_pass_through(self):
        page = (b"<mb>MB?</mb>\n"
                b"nul\x00inside\n"
                b"\xc3\x28 \xff\xfe not utf-8 \xed\xa0\x80\n"
                b"<a href=\"gopher://h/\x00\xff\">MB?</a>\n"
                b"before the end mark\x1aafter it\n")
        self.write("odd.htm", page)
        result = self.sizetags("odd.htm")
        self.assertIn(b"gopher://h/\x00\xffCan't gopher\r\n", result.stdout)
        # A byte 26 ends a text file: the annotated page stops there.
        self.assertEqual(self.read("SIZETAGS.OUT"), crlf(
            "<mb>MB?</mb>", "nul\x00inside", "\xc3\x28 \xff\xfe not utf-8 \xed\xa0\x80",
            "<a href=\"gopher://h/\x00\xff\">MB?</a>", "before the end mark") + credit_note())
        self.check_page_kept("odd.htm", page)

    def test_end_mark_after_the_last_line_end_adds_no_line(self):
        # DOS-era editors end a page with a byte 26 after its last line end.
        cases = [(b"<mb>X</mb>\r\n\x1a", crlf("<mb>X</mb>")),
                 (b"<mb>X</mb>\n\x1a\r\nlost\r\n", crlf("<mb>X</mb>")),
                 (b"<mb>X</mb>\r\n\r\n\x1a", crlf("<mb>X</mb>", ""))]
        for page, out in cases:
            with self.subTest(page=page):
                self.clear()
                self.write("p.htm", page)
                result = self.sizetags("p.htm")
                self.assertIn(crlf("Platzhalter: X"), result.stdout)
                self.assertEqual(self.read("SIZETAGS.OUT"), out + credit_note())
                self.check_page_kept("p.htm", page)

    def test_ten_thousand_links_on_one_line_measure_only_the_first(self):
        links = b"".join(b" href=gopher://h/%d>" % i for i in range(10000))
        page = b"<mb>MB?</mb>\nMB? <a" + links + b"\n"
        self.write("many.htm", page)
        result = self.sizetags("many.htm")
        self.assertEqual(result.stdout.count(b"Can't gopher"), 1)
        self.assertIn(b"gopher://h/0Can't gopher", result.stdout)
        self.check_page_kept("many.htm", page)

    def test_unreadable_page_is_missing(self):
        self.write("locked.htm", b"<mb>MB?</mb>\n")
        os.chmod(self.path("locked.htm"), 0)
        command = [SIZETAGS, "locked.htm"]
        if os.geteuid() == 0:  # root reads any file: run as nobody instead
            os.chmod(self.dir, 0o777)
            command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + command
        result = subprocess.run(command, cwd=self.dir, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith(crlf('Datei "locked.htm" existiert nicht.')))
        self.assertEqual(self.read("locked.htm"), b"<mb>MB?</mb>\n")

    def test_symbolic_link_page_is_read_through(self):
        page = b"<mb>MB?</mb>\nline\n"
        self.write("real.htm", page)
        os.symlink("real.htm", self.path("link.htm"))
        self.sizetags("link.htm")
        self.assertEqual(self.read("SIZETAGS.OUT"), crlf("<mb>MB?</mb>", "line") + credit_note())
        self.assertTrue(os.path.islink(self.path("link.htm")))
        self.assertEqual(self.read("real.htm"), page)
        self.assertEqual(self.read("link.htm.bytes"), page)

    def test_placeholder_search_is_linear(self):
        """Placeholders that make a plain search compare the whole placeholder
        at every position of a long line (45 s a line before)."""
        for placeholder in [b"a" * 16000 + b"b", b"b" + b"a" * 16000]:
            with self.subTest(placeholder=placeholder[:3]):
                page = (b"<mb>" + placeholder + b"</mb>\n" +
                        (b"<a href=\"gopher://h/x\">" + b"a" * (2 * MIB) + b"\n") * 10)
                self.write("slow.htm", page)
                started = time.monotonic()
                result = self.sizetags("slow.htm")
                seconds = time.monotonic() - started
                self.assertNotIn(b"Can't", result.stdout)
                self.assertEqual(self.read("SIZETAGS.OUT"),
                                 page.replace(b"\n", b"\r\n") + credit_note())
                self.assertLess(seconds, 10)

    def test_huge_link_target_and_placeholder_stay_within_three_lines(self):
        """Memory holds the line, the output line and small parts of it: no
        copies of a huge link target or placeholder."""
        size = 128 * MIB
        target = b"http://127.0.0.1:9/" + b"x" * size
        cases = [
            ("quoted http target", b"<mb>MB?</mb>\n<a href=\"" + target + b"\">MB?</a>\n",
             target + b" Linkziel zu lang zum Abrufen (mehr als 128 KB).\r\n not existent\r\n"),
            ("placeholder", b"<mb>" + b"p" * size + b"</mb>\n<a href=gopher://h/x>" +
             b"p" * size + b"</a>\n", b"gopher://h/xCan't gopher\r\n"),
        ]
        for label, page, console_end in cases:
            with self.subTest(label):
                self.write("huge.htm", page)
                result, peak = self.run_measured("huge.htm")
                self.assertTrue(mask_run_time(result.stdout).endswith(
                    console_end + summary(1, 0) + PAGE_COPIED), result.stdout[-200:])
                self.assertEqual(self.read("SIZETAGS.OUT"),
                                 page.replace(b"\n", b"\r\n") + credit_note())
                if not SANITIZED:
                    self.assertLess(peak, 3 * size / MIB + 8)


if __name__ == "__main__":
    unittest.main()
