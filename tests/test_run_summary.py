"""test_run_summary -- the lines that close a run: its count of link lines, and a page cut by a byte 26."""

import fcntl
import os
import re
import select
import subprocess
import time
import unittest

from e2e_support import PAGE_COPIED, SIZETAGS, SUMMARY, crlf, mask_stamps
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

SIZED = b"HTTP/1.0 200 OK\r\nContent-Length: 123456\r\n\r\n"
MISSING = b"HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"


class RunSummaryTest(PagefetchTest):

    def run_both_modes(self, page):
        """Runs sizetags on p.htm one link after another and side by side;
        gives per mode the console, the annotated page, the log and the run's
        wall time."""
        runs = {}
        for parallel in ("1", "8"):
            with self.subTest(parallel=parallel):
                self.clear()
                self.write("p.htm", page)
                env = dict(os.environ, SIZETAGS_PARALLEL=parallel)
                started = time.monotonic()
                result = subprocess.run([SIZETAGS, "p.htm"], cwd=self.dir, env=env,
                                        stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
                seconds = time.monotonic() - started
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                runs[parallel] = (result.stdout, self.read("SIZETAGS.OUT"),
                                  mask_stamps(self.read("SIZETAGS.LOG")), seconds)
        return runs

    def closing_lines(self, console):
        """The console lines after the last link report: from the count line
        (or a line before it) to the copy message."""
        self.assertTrue(console.endswith(PAGE_COPIED), console[-300:])
        return console[:-len(PAGE_COPIED)].split(b"\r\n")[-3:-1]

    def test_count_of_measured_failing_unsupported_and_relative_links(self):
        server = self.serve({("HEAD", "/sized"): Reply(SIZED),
                             ("HEAD", "/gone"): Reply(MISSING),
                             ("HEAD", "/other-case"): Reply(SIZED),
                             # Slow enough that the time shown cannot be 0,0 s.
                             ("HEAD", "/slow"): Reply(SIZED, stall=0.3)})
        base = f"http://127.0.0.1:{server.port}"
        lines = [
            "<p><mb>[size]</mb></p>",
            f'<a href="{base}/sized">Tool</a> [size]',
            f'<a href="{base}/gone">Old</a> [size]',
            '<a href="gopher://archive.example/x.zip">Gopher</a> [size]',
            '<a href="docs/changes.html">Changes</a> [size]',
            '<a href="mailto:me@example.org">Mail</a> [size]',
            f'<a href="{base}/other-case">Other</a> [SIZE]',
            f'<a href="{base}/unmarked">No placeholder on this line</a>',
            f'<a href="{base}/slow">Slow</a> [size]',
        ]
        page = crlf(*lines)
        for parallel, (console, out, log, seconds) in self.run_both_modes(page).items():
            with self.subTest(parallel=parallel):
                # Five lines hold the placeholder and an absolute link: two
                # got a size; the 404 and the gopher link still show it; the
                # line whose placeholder differs in case shows none.
                count_line = self.closing_lines(console)[1] + b"\r\n"
                match = SUMMARY.fullmatch(count_line)
                self.assertIsNotNone(match, count_line)
                # The relative link and the mail address leave two
                # placeholder lines without a link.
                self.assertEqual(count_line[:count_line.index(b"(")],
                                 b"5 Linkzeilen: 2 mit Gr\xf6\xdfe, "
                                 b"2 zeigen noch den Platzhalter, "
                                 b"2 Platzhalterzeilen ohne Link ")
                shown = int(match["seconds"]) + int(match["tenths"]) / 10
                self.assertGreaterEqual(shown, 0.3)
                self.assertLessEqual(shown, seconds + 0.05)
                self.assertEqual(out.count(b"[size]"), 5)  # the first line's and four others
                self.assertEqual(out.count(b"121 KB"), 2)
                for text in (out, log):
                    self.assertNotIn(b"Linkzeilen", text)
                self.assertEqual(log.count(b"\r\nD T"), 4)  # two sizes, the 404, gopher

    def test_page_without_link_lines_counts_zero(self):
        for parallel, (console, _, _, _) in self.run_both_modes(
                crlf("<p><mb>MB?</mb></p>", '<a href="rel.zip">MB?</a>')).items():
            with self.subTest(parallel=parallel):
                self.assertRegex(self.closing_lines(console)[1],
                                 rb"^0 Linkzeilen: 0 mit Gr\xf6\xdfe, "
                                 rb"0 zeigen noch den Platzhalter, "
                                 rb"1 Platzhalterzeile ohne Link \(\d+,\d s\)\.$")

    def test_byte_26_that_cuts_the_page_is_told(self):
        cases = [  # page, the line the console names, link lines counted
            (b"<mb>MB?</mb>\n<a href=gopher://h/1>MB?</a>\nkept\x1acut\n<a href=gopher://h/2>MB?</a>\n",
             3, 1),
            (b"<mb>MB?</mb>\r\n\x1a\r\n<a href=gopher://h/2>MB?</a>\r\n", 1, 0),
        ]
        for page, line, links in cases:
            for parallel, (console, out, _, _) in self.run_both_modes(page).items():
                with self.subTest(page=page[:30], parallel=parallel):
                    cut, count_line = self.closing_lines(console)
                    self.assertEqual(cut, b"Ein Byte 26 beendet die Seite nach Zeile %d: "
                                          b"der Rest steht nicht in SIZETAGS.OUT." % line)
                    self.assertTrue(count_line.startswith(b"%d Linkzeile" % links), count_line)
                    self.assertNotIn(b"gopher://h/2", out)
                    self.assertEqual(out.count(b"\r\n"), line + 1)  # and the credit note
                    self.assertEqual(self.read("p.htm.bytes"), page)

    def test_byte_26_at_the_very_end_cuts_nothing_and_says_nothing(self):
        for page in (b"<mb>MB?</mb>\r\ntext\r\n\x1a", b"<mb>MB?</mb>\r\ntext\x1a"):
            for parallel, (console, out, _, _) in self.run_both_modes(page).items():
                with self.subTest(page=page, parallel=parallel):
                    self.assertNotIn(b"Byte 26", console)
                    self.assertTrue(re.match(rb"0 Linkzeilen", self.closing_lines(console)[1]))
                    self.assertTrue(out.startswith(crlf("<mb>MB?</mb>", "text")))

    def test_time_shown_leaves_out_the_wait_for_another_run(self):
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", '<a href="gopher://h/x">MB?</a>'))
        held = 1.5
        folder = os.open(self.dir, os.O_RDONLY | os.O_DIRECTORY)
        self.addCleanup(os.close, folder)
        fcntl.flock(folder, fcntl.LOCK_EX)  # as another run in this folder holds it
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        console = b""
        deadline = time.monotonic() + 30
        while b"Warte auf" not in console and time.monotonic() < deadline:
            if select.select([process.stdout], [], [], 0.1)[0]:
                console += os.read(process.stdout.fileno(), 4096)
        self.assertIn(b"Warte auf", console)
        time.sleep(held)  # the other run's time, which is not this one's
        fcntl.flock(folder, fcntl.LOCK_UN)
        rest, errors = process.communicate(timeout=60)
        self.assertEqual((process.returncode, errors), (0, b""))
        match = SUMMARY.search(console + rest)
        self.assertIsNotNone(match, rest)
        self.assertEqual(match[1], b"1")
        self.assertLess(int(match["seconds"]) + int(match["tenths"]) / 10, held - 0.5)


if __name__ == "__main__":
    unittest.main()
