"""test_side_by_side -- links measured side by side give what one at a time gives."""

import os
import shutil
import signal
import subprocess
import time
import unittest

from e2e_support import SIZETAGS, TIME_FACTOR, crlf, files_of, mask_run_time
from pagefetch_support import PagefetchTest, unused_port
from scripted_http_server import MAX_STALL, Reply

PLACEHOLDER_LINE = "<p><mb>MB?</mb></p>"


def answer(status, *headers, body=b""):
    return crlf(status, *headers, "") + body


def children_of(pid):
    """The processes whose parent is `pid`."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            if int(fields[1]) == pid:
                found.append(int(entry))
        except (OSError, IndexError, ValueError):
            continue
    return found


def name_of(pid):
    """The name of a running process; None once it has ended (a zombie too)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            name, rest = f.read().rsplit(")", 1)
        return None if rest.split()[0] in ("Z", "X") else name.split("(", 1)[1]
    except (OSError, IndexError):
        return None


def processes_in(folder):
    """Processes whose working folder lies in `folder`."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/cwd").startswith(folder):
                found.append(int(pid))
        except OSError:
            continue
    return found


class SideBySideTest(PagefetchTest):

    def run_sizetags(self, folder, page, parallel):
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "p.htm"), "wb") as f:
            f.write(crlf(PLACEHOLDER_LINE, *page))
        env = dict(os.environ, SIZETAGS_PARALLEL=parallel)
        result = subprocess.run([SIZETAGS, "p.htm"], cwd=folder, env=env,
                                stdin=subprocess.DEVNULL, capture_output=True,
                                timeout=120 * TIME_FACTOR)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return mask_run_time(result.stdout)  # the two runs take their own time

    def both_modes(self, page, side_by_side="12"):
        """Console and files of a run one link after another and of one side by side."""
        runs = {}
        for parallel in ("1", side_by_side):
            folder = self.path("run" + parallel)
            console = self.run_sizetags(folder, page, parallel)
            runs[parallel] = (console, files_of(folder))
        return runs["1"], runs[side_by_side]

    def test_both_modes_give_the_same_console_page_log_and_files(self):
        server = self.serve({
            "/sized": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 123456")),
            "/moved": Reply(answer("HTTP/1.0 302 Found", "Location: /sized")),
            "/missing": Reply(answer("HTTP/1.0 404 Not Found", "Content-Length: 9")),
            "/broken": Reply(answer("HTTP/1.0 500 Oops")),
            "/stream": Reply(answer("HTTP/1.0 200 OK", body=b"a body of 24 bytes......")),
        })
        base = f"http://127.0.0.1:{server.port}"
        links = [f"{base}/sized", f"{base}/moved", f"{base}/missing", f"{base}/broken",
                 f"{base}/sized", f"https://127.0.0.1:{unused_port()}/x",
                 f"ftp://[::1]:{unused_port()}/pub/f.zip", "gopher://h/x", "notes.html",
                 f"{base}/stream"]
        page = [f'<a href="{link}">MB?</a>' for link in links]
        (console_1, files_1), (console_n, files_n) = self.both_modes(page)
        self.assertEqual(console_n, console_1)
        self.assertEqual(files_n, files_1)
        # The last link's result files are in the page's folder, nothing else.
        self.assertEqual(files_n["pagefetch.out"], b"a body of 24 bytes......")
        self.assertIn("SIZETAGS.TMP", files_n)
        self.assertIn(b"(*24 Bytes*)", files_n["SIZETAGS.LOG"])
        self.assertFalse([name for name in files_n if name.startswith(".")])

    def test_each_console_line_is_its_own_links(self):
        """A pool thread measures an ftp link after an http one in the same
        folder; the ftp link starts no pagefetch and printed nothing there."""
        closed = f"127.0.0.1:{unused_port()}"
        cases = {
            "ftp after http": [f"http://{closed}/a", f"http://{closed}/b",
                               f"ftp://{closed}/f.zip"],
            "http between ftp": [f"ftp://{closed}/f.zip", f"http://{closed}/a",
                                 f"ftp://{closed}/g.zip", f"http://{closed}/b",
                                 f"ftp://{closed}/h.zip"],
        }
        for name, links in cases.items():
            with self.subTest(name):
                page = [f'<a href="{link}">MB?</a>' for link in links]
                (console_1, files_1), (console_n, files_n) = self.both_modes(page, "2")
                self.assertEqual(console_n, console_1)
                self.assertEqual(files_n, files_1)
                self.assertIn(b"f.zipFTP without connection", console_n)
                for folder in ("run1", "run2"):
                    shutil.rmtree(self.path(folder))

    def test_the_files_left_are_the_last_links_own(self):
        server = self.serve({"/f": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 1000")),
                             "/g": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 2000"))})
        base = f"http://127.0.0.1:{server.port}"
        closed = f"127.0.0.1:{unused_port()}"
        cases = [
            # links as (target, placeholder) in page order; the files expected
            # and not expected afterwards
            ("placeholder in another case last", [(f"{base}/f", "MB?"), (f"{base}/g", "mb?")],
             [], ["pagefetch.original"]),
            ("one target, the last line in another case", [(f"{base}/f", "MB?"),
                                                           (f"{base}/f", "Mb?")],
             [], ["pagefetch.original"]),
            ("one target, the last line rewritten", [(f"{base}/f", "mB?"), (f"{base}/f", "MB?")],
             ["pagefetch.original"], []),
            ("an ftp link with a user part last", [(f"ftp://{closed}/f.zip", "MB?"),
                                                   (f"ftp://us:pw@{closed}/g.zip", "MB?")],
             ["SIZETAGS.FTP"], ["SIZETAGS.TMP"]),
        ]
        for name, links, present, absent in cases:
            with self.subTest(name):
                page = [f'<a href="{target}">{placeholder}</a>' for target, placeholder in links]
                (console_1, files_1), (console_n, files_n) = self.both_modes(page)
                self.assertEqual((console_n, files_n), (console_1, files_1))
                for file_name in present:
                    self.assertIn(file_name, files_n)
                for file_name in absent:
                    self.assertNotIn(file_name, files_n)
                for folder in ("run1", "run12"):
                    shutil.rmtree(self.path(folder))

    def test_a_line_too_long_to_read_ahead_leaves_no_wrong_size(self):
        """The reader ahead keeps only the ends of a line past 1 MiB, so it may
        read the next line's tag state otherwise: here it takes f for the
        line whose link is g, and a link for a line that has none."""
        server = self.serve({
            "/f": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 1000")),
            "/g": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 2000")),
            "/h": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 3000")),
        })
        base = f"http://127.0.0.1:{server.port}"
        # Whole, its title ends in the middle and the line ends in a tag; cut
        # to its ends, the title runs on into the next line.
        long_line = '<p title="' + "x" * 1100000 + '"' + "y" * 300000 + " z"
        page = [long_line, f'b > c" href="{base}/f"> <a href="{base}/g">MB?</a>',
                long_line, f'b > c" href="{base}/f">MB?', f'<a href="{base}/h">MB?</a>']
        (console_1, files_1), (console_n, files_n) = self.both_modes(page)
        self.assertEqual((console_n, files_n), (console_1, files_1))
        out = files_n["SIZETAGS.OUT"].split(b"\r\n")
        self.assertTrue(out[2].endswith(b">2.000 Bytes</a>"), out[2])
        self.assertEqual(out[4], page[3].encode())
        self.assertTrue(out[5].endswith(b">3.000 Bytes</a>"), out[5])

    def test_a_repeated_link_is_measured_once(self):
        server = self.serve({"/f": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 1000"))})
        page = [f'<a href="http://127.0.0.1:{server.port}/f">MB?</a>'] * 5
        (console_1, files_1), (console_n, files_n) = self.both_modes(page)
        self.assertEqual((console_n, files_n), (console_1, files_1))
        self.assertEqual(files_n["SIZETAGS.OUT"].count(b"1.000 Bytes"), 5)
        # Five requests one at a time, one side by side.
        self.assertEqual(len(server.requests), 5 + 1)

    def test_at_most_six_requests_to_one_host_at_once(self):
        for parallel, most in (("12", 6), ("3", 3)):
            with self.subTest(parallel=parallel):
                # No length of 0: that one the download run would check.
                server = self.serve({f"/f{i}": Reply(answer("HTTP/1.0 200 OK",
                                                            f"Content-Length: {i + 1}"), stall=0.3)
                                     for i in range(14)})
                page = [f'<a href="http://127.0.0.1:{server.port}/f{i}">MB?</a>' for i in range(14)]
                self.run_sizetags(self.path("run" + parallel), page, parallel)
                self.assertEqual(len(server.requests), 14)
                self.assertLessEqual(server.most_connections_at_once, most)
                self.assertGreater(server.most_connections_at_once, 1)

    def test_a_signal_leaves_no_probe_folder_and_no_probe(self):
        self.write("SIZETAGS.OUT", b"the previous result\r\n")
        process = self.start_stalled_run()
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), -signal.SIGTERM)
        self.assertEqual([name for name in os.listdir(self.dir) if name.startswith(".")], [])
        deadline = time.monotonic() + 10
        while processes_in(self.dir) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(processes_in(self.dir), [])
        self.assertEqual(self.read("SIZETAGS.OUT"), b"the previous result\r\n")

    def test_a_link_repeated_far_down_the_page_is_requested_once(self):
        # No length of 0: that one the download run would check.
        server = self.serve({f"/f{i}": Reply(answer("HTTP/1.0 200 OK", f"Content-Length: {i + 1}"))
                             for i in range(300)})
        base = f"http://127.0.0.1:{server.port}"
        links = [f"{base}/f0"] + [f"{base}/f{i}" for i in range(1, 300)] + [f"{base}/f0"]
        (console_1, files_1), (console_n, files_n) = self.both_modes(
            [f'<a href="{link}">MB?</a>' for link in links])
        self.assertEqual((console_n, files_n), (console_1, files_1))
        requests = [request for request in server.requests if request.path == "/f0"]
        # Twice one link after another, once side by side.
        self.assertEqual(len(requests), 2 + 1)

    def test_a_page_past_what_is_read_ahead_holds_no_folder_a_link(self):
        # Long targets fill what is read ahead long before the page ends, so
        # the last link of the page is not known while links are measured.
        # The first of them comes again as the last link: its files are the
        # ones a run one link after another leaves.
        links, padding = 400, "x" * 30000
        script = {"/slow": Reply(answer("HTTP/1.0 200 OK", "Content-Length: 5"), stall=3)}
        for i in range(links):
            script[f"/r{i}?{padding}"] = Reply(answer("HTTP/1.0 200 OK",
                                                      f"Content-Length: {i + 1}"))
        server = self.serve(script)
        base = f"http://127.0.0.1:{server.port}"
        targets = [f"{base}/slow"] + [f"{base}/r{i}?{padding}" for i in range(links)]
        page = [f'<a href="{target}">MB?</a>' for target in targets + [targets[1]]]
        side_by_side = self.path("run12")
        os.makedirs(side_by_side)
        with open(os.path.join(side_by_side, "p.htm"), "wb") as f:
            f.write(crlf(PLACEHOLDER_LINE, *page))
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=side_by_side,
                                   env=dict(os.environ, SIZETAGS_PARALLEL="12"),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        # Behind the stalled first link, links done ahead pile up.
        self.assertTrue(server.wait_for_requests(150, timeout=10 * TIME_FACTOR))
        probe_folders = [name for name in os.listdir(side_by_side)
                         if name.startswith(".sizetags-probe-")]
        # The pool's six threads each have one; a folder a link would be hundreds.
        self.assertLessEqual(len(probe_folders), 8)
        console_n = mask_run_time(process.communicate(timeout=120 * TIME_FACTOR)[0])
        self.assertEqual(process.returncode, 0)
        console_1 = self.run_sizetags(self.path("run1"), page, "1")
        self.assertEqual(console_n, console_1)
        self.assertEqual(files_of(side_by_side), files_of(self.path("run1")))
        self.assertIn(b"Content-Length: 1\r\n", files_of(side_by_side)["pagefetch.dummy"])

    def start_stalled_run(self, links=8):
        server = self.serve({f"/f{i}": Reply(answer("HTTP/1.0 200 OK"), stall=MAX_STALL)
                             for i in range(links)})
        self.write("p.htm", crlf(PLACEHOLDER_LINE, *[
            f'<a href="http://127.0.0.1:{server.port}/f{i}">MB?</a>' for i in range(links)]))
        env = dict(os.environ)
        env.pop("SIZETAGS_PARALLEL", None)
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        self.assertTrue(server.wait_for_requests(6))
        return process

    def test_a_run_killed_outright_leaves_nothing_running_and_the_next_run_sweeps(self):
        process = self.start_stalled_run()
        children = children_of(process.pid)
        # The probes are threads: the run's only children are pagefetch runs.
        self.assertEqual({name_of(pid) for pid in children}, {"pagefetch"})
        process.kill()
        process.wait(timeout=10 * TIME_FACTOR)
        deadline = time.monotonic() + 1
        while any(name_of(pid) == "pagefetch" for pid in children) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual([pid for pid in children if name_of(pid) == "pagefetch"], [])
        self.assertTrue([name for name in os.listdir(self.dir) if name.startswith(".sizetags-")])
        self.write(".htaccess", b"the author's own\n")
        self.write(".sizetags.out.sizetags-abcdefghijkl", b"a temporary a killed run left\n")
        # A download made by hand, kept under a probe folder's name with a
        # probe's file names: no run marked it as its own.
        os.mkdir(self.path(".sizetags-probe-bakup2"))
        self.write(".sizetags-probe-bakup2/pagefetch.out", b"the author's download\n")
        self.write(".sizetags-probe-bakup2/pagefetch.dummy", b"HTTP/1.0 200 OK\r\n\r\n")
        self.write("p.htm", crlf(PLACEHOLDER_LINE))
        result = subprocess.run([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=60 * TIME_FACTOR)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(sorted(name for name in os.listdir(self.dir) if name.startswith(".")),
                         [".htaccess", ".sizetags-probe-bakup2"])
        self.assertEqual(self.read(".sizetags-probe-bakup2/pagefetch.out"),
                         b"the author's download\n")

    def test_a_lock_cannot_be_planted_away(self):
        outside = self.path("outside")
        os.mkdir(outside)
        plants = {"link": lambda name: os.symlink(os.path.join(outside, "x"), name),
                  "folder": os.mkdir, "fifo": os.mkfifo}
        for kind, plant in plants.items():
            with self.subTest(planted=kind):
                plant(self.path("sizetags.lck"))
                first = self.start_stalled_run()
                second = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir,
                                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE)
                self.addCleanup(lambda: second.poll() is None and second.kill())
                time.sleep(0.5)
                self.assertIsNone(second.poll())
                first.send_signal(signal.SIGTERM)
                first.wait(timeout=30 * TIME_FACTOR)
                second.send_signal(signal.SIGTERM)
                console = second.communicate(timeout=30 * TIME_FACTOR)[0]
                # It waited: the line saying so, and no page line before the end.
                self.assertIn("Warte auf das Ende eines anderen SIZETAGS-Laufs".encode(), console)
                self.assertNotIn(b"<a href", console)
                self.assertTrue(os.path.lexists(self.path("sizetags.lck")))
                self.assertEqual(os.listdir(outside), [])
                # Ended by a signal while its probes started: none left behind.
                self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [])
                for name in os.listdir(self.dir):
                    if name != "outside":
                        path = self.path(name)
                        if os.path.isdir(path) and not os.path.islink(path):
                            os.rmdir(path)
                        else:
                            os.remove(path)


if __name__ == "__main__":
    unittest.main()
