"""test_run_ending -- how a run with probes under way ends: by signals, by a
kill when SIGTERM was ignored at its start, and beside a second run where
the file system keeps no locks."""

import os
import signal
import subprocess
import time
import unittest

from e2e_support import SIZETAGS, crlf
from pagefetch_support import PagefetchTest
from scripted_http_server import MAX_STALL, Reply
from test_side_by_side import PLACEHOLDER_LINE, answer, children_of, name_of, processes_in

NO_LOCKS_SHIM = os.environ.get("NO_LOCKS_SHIM", "")
SIGTERM_BIT = 1 << (signal.SIGTERM - 1)


def ignored_signals(pid):
    """The SigIgn mask of a process; None once it has gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("SigIgn:"):
                    return int(line.split()[1], 16)
    except OSError:
        return None
    return None


def wait_until(done, seconds):
    """True once done() holds, checked every 20 ms for at most `seconds`."""
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.02)
    return True


def probe_folders(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith(".sizetags-probe-"))


class RunEndingTest(PagefetchTest):

    def start_stalled_run(self, links=8, env=None, **kwargs):
        """A run side by side whose probes all wait on a stalling server."""
        server = self.serve({f"/f{i}": Reply(answer("HTTP/1.0 200 OK"), stall=MAX_STALL)
                             for i in range(links)})
        self.write("p.htm", crlf(PLACEHOLDER_LINE, *[
            f'<a href="http://127.0.0.1:{server.port}/f{i}">MB?</a>' for i in range(links)]))
        run_env = dict(env or os.environ)
        run_env.pop("SIZETAGS_PARALLEL", None)
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, env=run_env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, **kwargs)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        self.assertTrue(server.wait_for_requests(6))
        return process

    def pagefetch_children(self, process):
        children = children_of(process.pid)
        self.assertTrue(children)
        self.assertEqual({name_of(pid) for pid in children}, {"pagefetch"})
        return children

    def assert_nothing_left(self):
        self.assertTrue(wait_until(lambda: not processes_in(self.dir), 10))
        self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [])

    def test_a_burst_of_signals_ends_the_run_once(self):
        self.write("SIZETAGS.OUT", b"the previous result\r\n")
        for first, *more in ((signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGTERM),
                             (signal.SIGHUP, signal.SIGHUP, signal.SIGTERM)):
            with self.subTest(first=first.name):
                process = self.start_stalled_run()
                children = self.pagefetch_children(process)
                # Every child starts with the ending signals at their defaults.
                for pid in children:
                    self.assertEqual(ignored_signals(pid) & SIGTERM_BIT, 0)
                process.send_signal(first)
                for sig in more:
                    process.send_signal(sig)
                process.stdout.close()
                # Signals that arrive together are taken lowest number first;
                # whichever is taken, the run ends by it, once.
                self.assertIn(-process.wait(timeout=30), {first, *more})
                self.assertEqual([pid for pid in children if name_of(pid) == "pagefetch"], [])
                self.assert_nothing_left()
                self.assertEqual(self.read("SIZETAGS.OUT"), b"the previous result\r\n")

    def test_children_die_with_a_run_started_with_sigterm_ignored(self):
        process = self.start_stalled_run(
            preexec_fn=lambda: signal.signal(signal.SIGTERM, signal.SIG_IGN))
        children = self.pagefetch_children(process)
        for pid in children:
            self.assertEqual(ignored_signals(pid) & SIGTERM_BIT, 0)
        # Ignored at its start, SIGTERM stays ignored by the run itself.
        process.send_signal(signal.SIGTERM)
        self.assertFalse(wait_until(lambda: process.poll() is not None, 0.5))
        process.kill()
        process.stdout.close()
        self.assertEqual(process.wait(timeout=10), -signal.SIGKILL)
        self.assertTrue(wait_until(
            lambda: not any(name_of(pid) == "pagefetch" for pid in children), 2))

    def test_signals_ignored_at_the_start_stay_ignored_in_run_and_children(self):
        """A background job of a script, nohup, trap '' HUP: a Ctrl-C or a
        hangup to the group passes over the run and every pagefetch."""
        server = self.serve({f"/f{i}": Reply(answer("HTTP/1.0 200 OK", f"Content-Length: {i + 7}"),
                                             stall=1.5) for i in range(2)})
        self.write("p.htm", crlf(PLACEHOLDER_LINE, *[
            f'<a href="http://127.0.0.1:{server.port}/f{i}">MB?</a>' for i in range(2)]))
        ignored = (signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)

        def ignore():
            for sig in ignored:
                signal.signal(sig, signal.SIG_IGN)
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, preexec_fn=ignore,
                                   start_new_session=True)
        self.addCleanup(lambda: process.poll() is None and process.kill())
        self.assertTrue(server.wait_for_requests(1))
        children = self.pagefetch_children(process)
        mask = sum(1 << (sig - 1) for sig in ignored)
        for pid in children:
            self.assertEqual(ignored_signals(pid) & (mask | SIGTERM_BIT), mask)
        for sig in ignored:
            os.killpg(process.pid, sig)
        console = process.communicate(timeout=60)[0]
        self.assertEqual(process.returncode, 0, console[-400:])
        self.assertNotIn(b"not existent", console)
        self.assertNotIn(b"nicht gemessen", console)
        out = self.read("SIZETAGS.OUT")
        self.assertIn(b">7 Bytes</a>", out)
        self.assertIn(b">8 Bytes</a>", out)

    @unittest.skipUnless(NO_LOCKS_SHIM, "needs the shim of a file system without locks")
    def test_without_locks_a_second_run_leaves_the_first_runs_probe_folders(self):
        env = dict(os.environ, LD_PRELOAD=NO_LOCKS_SHIM)
        # A preloaded library comes before the sanitizer's run-time, on purpose.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        first = self.start_stalled_run(env=env)
        live = probe_folders(self.dir)
        self.assertTrue(live)
        self.write("q.htm", crlf(PLACEHOLDER_LINE))
        second = subprocess.run([SIZETAGS, "q.htm"], cwd=self.dir, env=env,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        self.assertEqual(second.returncode, 0)
        self.assertIn("Dieses Dateisystem kennt keine Sperren".encode(), second.stdout)
        self.assertLessEqual(set(live), set(probe_folders(self.dir)))
        first.send_signal(signal.SIGTERM)
        first.stdout.close()
        self.assertEqual(first.wait(timeout=30), -signal.SIGTERM)
        self.assert_nothing_left()


if __name__ == "__main__":
    unittest.main()
