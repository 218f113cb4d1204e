"""test_run_interruptions -- a run's children, signals, standard streams and neighbours leave the files whole."""

import os
import select
import signal
import subprocess
import time
import unittest

from e2e_support import ONE_AT_A_TIME, SIZETAGS, banner, credit_note, crlf, mask_stamps
from pagefetch_support import PagefetchTest, unused_port
from scripted_http_server import MAX_STALL, Reply

PLACEHOLDER_LINE = "<p><mb>MB?</mb></p>"
WAITING = b"Warte auf das Ende eines anderen SIZETAGS-Laufs in diesem Ordner ...\r\n"
EARLIER_LOG = crlf("=====", "Datei: earlier.htm", "12-20-2006 14:05:33 not existent x")
WORK_FILES = {"sizetags.dat", "unix2dos.out", "SIZETAGS.OUT", "SIZETAGS.LOG", "SIZETAGS.NUL",
              "sizetags.lck", "pagefetch.dummy", "pagefetch.dummys", "pagefetch.original",
              "pagefetch.out", "pagefetch.redirected", "pagefetch.modified"}


def found(length):
    return crlf("HTTP/1.0 200 OK", f"Content-Length: {length}", "")


def parent_of(pid):
    with open(f"/proc/{pid}/stat", "rb") as f:
        return int(f.read().rsplit(b")", 1)[1].split()[1])


def children_of(pid):
    children = []
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                if parent_of(name) == pid:
                    children.append(int(name))
            except OSError:
                continue  # it ended while we looked
    return children


def descendants_of(pid):
    """Children, and their children in turn: side by side, pagefetch runs
    under a probe process of the run."""
    found, parents = [], [pid]
    while parents:
        children = [child for parent in parents for child in children_of(parent)]
        found += children
        parents = children
    return found


def open_files(pid):
    """What each descriptor of the process leads to."""
    targets = {}
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            targets[int(fd)] = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
    return targets


def is_running(pid):
    try:
        with open(f"/proc/{pid}/stat", "rb") as f:
            return b"(pagefetch)" in f.read()
    except OSError:
        return False


class RunInterruptionTest(PagefetchTest):

    def page(self, name, *links):
        page = crlf(PLACEHOLDER_LINE, *links)
        self.write(name, page)
        return page

    def start_sizetags(self, *args, **kwargs):
        kwargs.setdefault("stdout", subprocess.PIPE)
        process = subprocess.Popen([SIZETAGS, *args], cwd=self.dir, stdin=subprocess.DEVNULL,
                                   **kwargs)

        def end():
            if process.poll() is None:
                process.kill()
            if process.stdout is None or process.stdout.closed:
                process.wait()
            else:
                process.communicate()
        self.addCleanup(end)
        return process

    def child_of(self, process):
        """The one pagefetch child of `process`, found within a bounded time."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            children = [pid for pid in descendants_of(process.pid) if is_running(pid)]
            if children:
                return children[0]
            time.sleep(0.01)
        self.fail("no pagefetch child appeared")

    def assert_child_holds_no_work_file(self, process):
        """The run's standard streams lead outside its folder, its pagefetch
        child has just these, and no other descriptor of the child leads to a
        file the run holds open."""
        child = self.child_of(process)
        folder = self.dir + "/"
        run_files, child_files = open_files(process.pid), open_files(child)
        streams = {fd: run_files.get(fd) for fd in (0, 1, 2)}
        self.assertFalse([target for target in streams.values()
                          if target is None or target.startswith(folder)], run_files)
        if ONE_AT_A_TIME:
            self.assertEqual({fd: child_files.get(fd) for fd in (0, 1, 2)}, streams)
        else:
            # Measured ahead: no key can reach it, and what it prints is kept
            # in its private folder until its turn.
            self.assertEqual(child_files.get(0), "/dev/null")
            self.assertTrue(child_files.get(1, "").startswith(folder + ".sizetags-probe-"),
                            child_files)
            self.assertEqual(child_files.get(2), streams[2])
        held = {target for target in run_files.values() if target.startswith(folder)}
        self.assertNotEqual(held, set())
        # Measured ahead, the probe thread holds the output it gave the child.
        given = set() if ONE_AT_A_TIME else {child_files.get(1)}
        self.assertEqual(held & set(child_files.values()) - given, set())
        return child

    def test_closed_standard_stream_is_never_a_work_file(self):
        for fd in (0, 1, 2):
            with self.subTest(closed=fd):
                self.clear()
                server = self.serve({"/x.zip": Reply(found(1000), stall=3.0)})
                url = f"http://127.0.0.1:{server.port}/x.zip"
                page = self.page("p.htm", f'<a href="{url}">MB?</a>')
                process = self.start_sizetags("p.htm", preexec_fn=lambda: os.close(fd))
                self.assertTrue(server.wait_for_requests(1))
                self.assert_child_holds_no_work_file(process)
                process.communicate(timeout=60)
                self.assertEqual(process.returncode, 0)
                self.assertEqual(self.read("SIZETAGS.OUT"), page.replace(
                    b'">MB?</a>', b'">1.000 Bytes</a>') + credit_note())
                self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")), crlf(
                    "=====", "Datei: p.htm", f"D T         1000 {url} (1.000 Bytes)"))
                self.assertEqual(self.read("p.htm.bytes"), page)

    def test_unreachable_link_with_closed_input_ends(self):
        url = f"http://127.0.0.1:{unused_port()}/x.zip"
        page = self.page("p.htm", f'<a href="{url}">MB?</a>')
        process = self.start_sizetags("p.htm", preexec_fn=lambda: os.close(0))
        process.communicate(timeout=60)
        self.assertEqual(process.returncode, 0)
        self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())

    def test_signal_ends_the_child_with_the_run(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                self.clear()
                server = self.serve({"/x.zip": Reply(found(1), stall=MAX_STALL)})
                url = f"http://127.0.0.1:{server.port}/x.zip"
                page = self.page("p.htm", f'<a href="{url}">MB?</a>')
                process = self.start_sizetags("p.htm")
                self.assertTrue(server.wait_for_requests(1))
                child = self.assert_child_holds_no_work_file(process)
                process.send_signal(sig)
                self.assertEqual(process.wait(timeout=30), -sig)
                self.assertFalse(is_running(child))
                self.assertLessEqual(set(os.listdir(self.dir)), WORK_FILES | {"p.htm"})
                self.assertEqual(self.read("p.htm"), page)

    def test_signal_keeps_the_previous_output(self):
        server = self.serve({"/x.zip": Reply(found(1), stall=MAX_STALL)})
        self.page("p.htm", f'<a href="http://127.0.0.1:{server.port}/x.zip">MB?</a>')
        self.write("SIZETAGS.OUT", b"the previous result\r\n")
        process = self.start_sizetags("p.htm")
        self.assertTrue(server.wait_for_requests(1))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=30), -signal.SIGTERM)
        self.assertEqual(self.read("SIZETAGS.OUT"), b"the previous result\r\n")

    def test_ended_run_keeps_every_logged_line(self):
        # A log that an earlier run left cut inside a line, and more lines
        # than a buffer would hold before the link that is waited for.
        cut_log = crlf("=====", "Datei: earlier.htm") + b"12-20-2006 14:05:33 not existent http://1"
        self.write("SIZETAGS.LOG", cut_log)
        server = self.serve({"/x.zip": Reply(found(1), stall=MAX_STALL)})
        links = [f'<a href="gopher://h/{n}.zip">MB?</a>' for n in range(400)]
        url = f"http://127.0.0.1:{server.port}/x.zip"
        self.page("p.htm", *links, f'<a href="{url}">MB?</a>')
        process = self.start_sizetags("p.htm")
        self.assertTrue(server.wait_for_requests(1))
        # Each line is in the file as soon as it is logged, long before the run ends.
        last_line, deadline = b"Can't gopher gopher://h/399.zip\r\n", time.monotonic() + 20
        while not self.read("SIZETAGS.LOG").endswith(last_line) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(self.read("SIZETAGS.LOG").endswith(last_line))
        process.send_signal(signal.SIGTERM)
        self.assertEqual(process.wait(timeout=30), -signal.SIGTERM)
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")), mask_stamps(cut_log) + crlf(
            "", "=====", "Datei: p.htm", *(f"D T Can't gopher gopher://h/{n}.zip"
                                           for n in range(400))))

    def slow_after_nine(self):
        """A page of nine links that answer at once and a last one that does
        not; gives the console the run shows until the last link's end."""
        server = self.serve({("HEAD", "/slow"): Reply(found(1), stall=MAX_STALL),
                             **{("HEAD", f"/f{n}"): Reply(found(1000)) for n in range(9)}})
        base = f"http://127.0.0.1:{server.port}"
        self.page("p.htm", *[f'<a href="{base}/f{n}">MB?</a>' for n in range(9)],
                  f'<a href="{base}/slow">MB?</a>')
        return banner() + crlf("", "Datei: p.htm", "", "Platzhalter: MB?",
                               *[f"{base}/f{n} 1000 1.000 Bytes" for n in range(9)]) + (
                                   f"{base}/slow".encode())

    def test_console_lines_reach_a_pipe_and_a_file_when_complete(self):
        with self.subTest(console="pipe"):
            shown = self.slow_after_nine()
            measured = shown[:shown.rindex(b"\r\n") + 2]
            process = self.start_sizetags("p.htm")
            seen, deadline = b"", time.monotonic() + 30
            while len(seen) < len(measured) and time.monotonic() < deadline:
                if select.select([process.stdout], [], [], 0.1)[0]:
                    seen += os.read(process.stdout.fileno(), 65536)
            # Every measured line came while the run still waits (one at a
            # time, the open line goes out before pagefetch starts).
            self.assertTrue(seen.startswith(measured) and shown.startswith(seen), seen)
            self.assertIsNone(process.poll())
            process.send_signal(signal.SIGTERM)
            self.assertEqual(process.wait(timeout=30), -signal.SIGTERM)
            # What was held of the open line went out before the end.
            self.assertEqual(seen + process.stdout.read(), shown)
        with self.subTest(console="file"):
            self.clear()
            shown = self.slow_after_nine()
            measured = shown[:shown.rindex(b"\r\n") + 2]
            with open(self.path("run.txt"), "wb") as console:
                process = self.start_sizetags("p.htm", stdout=console)
            deadline = time.monotonic() + 30
            while len(self.read("run.txt")) < len(measured) and time.monotonic() < deadline:
                time.sleep(0.05)
            written = self.read("run.txt")
            self.assertTrue(written.startswith(measured) and shown.startswith(written), written)
            process.send_signal(signal.SIGTERM)
            self.assertEqual(process.wait(timeout=30), -signal.SIGTERM)
            self.assertEqual(self.read("run.txt"), shown)

    def test_reader_going_away_does_not_end_the_run(self):
        links = [f'<a href="gopher://h/{n}.zip">MB?</a>' for n in range(4000)]
        page = self.page("p.htm", *links)
        process = self.start_sizetags("p.htm")
        process.stdout.readline()
        process.stdout.readline()
        process.stdout.close()  # as `| head -2` does, long before the run ends
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")), crlf(
            "=====", "Datei: p.htm", *(f"D T Can't gopher gopher://h/{n}.zip"
                                       for n in range(4000))))
        self.assertEqual(self.read("p.htm.bytes"), page)

    def test_second_run_in_the_folder_waits_for_the_first(self):
        server = self.serve({("HEAD", "/a.zip"): Reply(found(1000), stall=2.0),
                             ("HEAD", "/b.zip"): Reply(found(2000))})
        a_url = f"http://127.0.0.1:{server.port}/a.zip"
        b_url = f"http://127.0.0.1:{server.port}/b.zip"
        self.page("a.htm", f'<a href="{a_url}">MB?</a>')
        b_page = self.page("b.htm", f'<a href="{b_url}">MB?</a>')
        self.write("SIZETAGS.LOG", EARLIER_LOG)
        first = self.start_sizetags("a.htm")
        self.assertTrue(server.wait_for_requests(1))
        second = self.start_sizetags("b.htm")
        second_console = second.communicate(timeout=60)[0]
        first_console = first.communicate(timeout=60)[0]
        self.assertEqual((first.returncode, second.returncode), (0, 0))
        self.assertNotIn(WAITING, first_console)
        self.assertEqual(second_console.count(WAITING), 1)
        self.assertIn(b"Siehe auch", second_console.split(WAITING)[0])
        self.assertEqual([request.path for request in server.requests], ["/a.zip", "/b.zip"])
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")), mask_stamps(EARLIER_LOG) + crlf(
            "=====", "Datei: a.htm", f"D T         1000 {a_url} (1.000 Bytes)",
            "=====", "Datei: b.htm", f"D T         2000 {b_url} (2.000 Bytes)"))
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         b_page.replace(b'">MB?</a>', b'">2.000 Bytes</a>') + credit_note())


if __name__ == "__main__":
    unittest.main()
