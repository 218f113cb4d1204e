"""test_machine_limits -- the machine's limits are the run's, never a link's.

Under a process, task, descriptor or address-space limit, side by side
measures the links one at a time measures, leaves the same console and
files, and takes no longer; a link that cannot be measured at all keeps its
placeholder, says why, and ends the run with exit status 1.
"""

import os
import pwd
import re
import resource
import signal
import subprocess
import time
import unittest

from e2e_support import SIZETAGS, crlf, files_of
from pagefetch_support import PagefetchTest
from scripted_http_server import MAX_STALL, Reply

SANITIZED = os.environ.get("SANITIZED") == "1"
LINKS = 200
RUN_LIMIT = 120  # seconds for one run, a hang included
# What side by side may take beyond one at a time under the same limit:
# starting threads and the spread of a busy machine, never a stall.
SLACK = 3.0
UNMEASURED = (b" nicht gemessen: pagefetch lie\xdf sich nicht starten (keine Prozesse, "
              b"kein Speicher oder keine Dateien mehr frei).\r\n")
RUN_TIME = re.compile(rb"\(\d+,\d s\)\.\r\n")


def pids_hierarchy():
    """Where a pids cgroup can be made: the unified hierarchy when it has
    the pids controller, else the pids hierarchy of its own; None when
    neither."""
    try:
        with open("/sys/fs/cgroup/cgroup.controllers") as f:
            if "pids" in f.read().split():
                return "/sys/fs/cgroup"
    except OSError:
        pass
    return "/sys/fs/cgroup/pids" if os.path.isfile("/sys/fs/cgroup/pids/cgroup.procs") else None


class Cgroup:
    """A fresh pids cgroup with `most` tasks, removed once its run ended."""

    def __init__(self, root, most):
        self.folder = os.path.join(root, f"sizetags-test-{os.getpid()}-{time.monotonic_ns()}")
        os.mkdir(self.folder)
        self.set_most(most)

    def set_most(self, most):
        with open(os.path.join(self.folder, "pids.max"), "w") as f:
            f.write(str(most))

    def enter(self):
        with open(os.path.join(self.folder, "cgroup.procs"), "w") as f:
            f.write(str(os.getpid()))

    def remove(self):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                os.rmdir(self.folder)
                return
            except OSError:
                time.sleep(0.05)
        raise AssertionError(f"cgroup {self.folder} still busy")


def unused_user_id():
    """A user id that no account and no other process has: RLIMIT_NPROC
    counts every task of a user on the machine, and the servers of tests
    running beside this one work as nobody."""
    taken = {entry.pw_uid for entry in pwd.getpwall()}
    for uid in range(60000 + os.getpid() % 5000, 65000):
        if uid not in taken:
            return uid
    raise RuntimeError("no unused user id")


def as_user_of_its_own_with(tasks):
    """Limits for a run as a user of its own, for whom RLIMIT_NPROC holds."""
    uid = unused_user_id()

    def apply():
        resource.setrlimit(resource.RLIMIT_NPROC, (tasks, tasks))
        os.setgroups([])
        os.setgid(uid)
        os.setuid(uid)
    return apply


def with_rlimit(which, value):
    def apply():
        resource.setrlimit(which, (value, value))
    return apply


def kill_fetchers_of(process, target, seconds=60):
    """Kills with SIGKILL every pagefetch child of `process` whose arguments
    hold `target`, until the process ends; gives how many were killed."""
    killed = 0
    deadline = time.monotonic() + seconds
    while process.poll() is None and time.monotonic() < deadline:
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parent = int(f.read().rsplit(")", 1)[1].split()[1])
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    arguments = f.read().split(b"\0")
                if (parent == process.pid and arguments[0].endswith(b"pagefetch") and
                        any(target in argument for argument in arguments[1:])):
                    os.kill(int(entry), signal.SIGKILL)
                    killed += 1
            except (OSError, IndexError, ValueError):
                continue
        time.sleep(0.01)
    return killed


class MachineLimitTest(PagefetchTest):

    def setUp(self):
        super().setUp()
        os.chmod(self.dir, 0o777)  # runs as another user write here too
        self.use_server(stall=0)

    def use_server(self, stall):
        self.server = self.serve({f"/f{i}": Reply(crlf("HTTP/1.0 200 OK",
                                                       f"Content-Length: {1000 + i}", ""),
                                                  stall=stall)
                                  for i in range(LINKS)})
        self.page = crlf("<p><mb>MB?</mb></p>",
                         *[f'<a href="http://127.0.0.1:{self.server.port}/f{i}">MB?</a>'
                           for i in range(LINKS)])

    def run_sizetags(self, folder, parallel, limit, during=None):
        """Runs sizetags on the page in `folder`; gives its exit code,
        console with the run time masked, files, and seconds taken.
        `during`, when given, is called once the run has begun."""
        os.makedirs(folder)
        os.chmod(folder, 0o777)
        with open(os.path.join(folder, "p.htm"), "wb") as f:
            f.write(self.page)
        env = dict(os.environ, SIZETAGS_PARALLEL=parallel)
        if SANITIZED and limit is not None:
            # The leak check at the end needs a task of its own, which a
            # full cgroup or a task limit does not give.
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
        started = time.monotonic()
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=folder, env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, preexec_fn=limit)
        if during is not None:
            during(process)
        console, errors = process.communicate(timeout=RUN_LIMIT)
        seconds = time.monotonic() - started
        self.assertEqual(errors, b"")
        return process.returncode, RUN_TIME.sub(b"(T s).\r\n", console), files_of(folder), seconds

    def both_modes(self, label, limit, during=None):
        runs = {}
        self.use_server(stall=0)  # a server takes a bounded count of connections
        for parallel in ("1", "64"):
            runs[parallel] = self.run_sizetags(self.path(f"{label}-{parallel}"), parallel, limit,
                                               during)
        return runs["1"], runs["64"]

    def limits(self):
        cases = [
            ("ulimit -n 32", with_rlimit(resource.RLIMIT_NOFILE, 32)),
            ("ulimit -n 64", with_rlimit(resource.RLIMIT_NOFILE, 64)),
            # sizetags itself, and room for one pool thread and its child.
            ("room for one thread: ulimit -u 8 as a user of its own", as_user_of_its_own_with(8)),
            ("ulimit -u 20 as a user of its own", as_user_of_its_own_with(20)),
        ]
        # The sanitizers reserve terabytes of address space themselves, and
        # their checks of memory need a descriptor of their own.
        if not SANITIZED:
            cases.append(("ulimit -v 400000", with_rlimit(resource.RLIMIT_AS, 400000 * 1024)))
            cases.append(("ulimit -n 8", with_rlimit(resource.RLIMIT_NOFILE, 8)))
        return cases

    def assert_all_sized_alike(self, one, side):
        (code_1, console_1, files_1, seconds_1), (code_n, console_n, files_n, seconds_n) = one, side
        self.assertEqual((code_n, code_1), (0, 0), console_n[-600:])
        self.assertEqual(console_n, console_1)
        self.assertEqual(files_n, files_1)
        self.assertEqual(files_n["SIZETAGS.OUT"].count(b" Bytes</a>"), LINKS)
        self.assertNotIn(b"not existent", console_n)
        self.assertLessEqual(seconds_n, seconds_1 + SLACK)

    def test_every_limit_measures_what_one_at_a_time_measures(self):
        for label, limit in self.limits():
            with self.subTest(label):
                self.assert_all_sized_alike(*self.both_modes(label.replace(" ", "_"), limit))

    def test_a_cgroup_task_limit(self):
        root = pids_hierarchy()
        if root is None:
            self.fail("no pids cgroup can be made here")
        for most in (12, 40):
            with self.subTest(pids_max=most):
                runs = []
                self.use_server(stall=0)
                for parallel in ("1", "64"):
                    cgroup = Cgroup(root, most)
                    try:
                        runs.append(self.run_sizetags(self.path(f"cg{most}-{parallel}"), parallel,
                                                      cgroup.enter))
                    finally:
                        cgroup.remove()
                self.assert_all_sized_alike(*runs)

    def test_a_cgroup_that_fills_during_the_run(self):
        # The pool was sized to an empty cgroup; then the limit falls to
        # sizetags's own threads and one child. The probes that cannot start
        # are measured again in their turn, by a pool that shrinks, and
        # nothing is lost.
        root = pids_hierarchy()
        if root is None:
            self.fail("no pids cgroup can be made here")
        runs = []
        self.use_server(stall=0.02)
        for parallel in ("1", "64"):
            cgroup = Cgroup(root, "max")
            asked_before = len(self.server.requests)  # the server serves both runs

            def tighten(process):
                deadline = time.monotonic() + 20
                while (len(self.server.requests) <= asked_before and
                       time.monotonic() < deadline):
                    time.sleep(0.01)
                with open(f"/proc/{process.pid}/status") as f:
                    threads = int(re.search(r"^Threads:\s*(\d+)", f.read(), re.M)[1])
                cgroup.set_most(threads + 1)
            try:
                runs.append(self.run_sizetags(self.path(f"fill-{parallel}"), parallel,
                                              cgroup.enter, tighten))
            finally:
                cgroup.remove()
        self.assert_all_sized_alike(*runs)

    def test_no_room_for_any_child_leaves_the_placeholders_and_says_why(self):
        root = pids_hierarchy()
        if root is None:
            self.fail("no pids cgroup can be made here")
        runs = []
        for parallel in ("1", "64"):
            cgroup = Cgroup(root, 1)  # sizetags itself, not one thread or child more
            try:
                runs.append(self.run_sizetags(self.path(f"full-{parallel}"), parallel,
                                              cgroup.enter))
            finally:
                cgroup.remove()
        (code_1, console_1, files_1, _), (code_n, console_n, files_n, _) = runs
        self.assertEqual((code_n, code_1), (1, 1))
        self.assertEqual((console_n, files_n), (console_1, files_1))
        self.assertEqual(console_n.count(UNMEASURED), LINKS)
        self.assertIn(f"{LINKS} Linkzeilen: 0 mit Gr\xf6\xdfe, {LINKS} zeigen noch den "
                      f"Platzhalter, davon {LINKS} auf diesem Rechner nicht messbar "
                      "(T s).\r\n".encode("latin-1"), console_n)
        self.assertEqual(files_n["SIZETAGS.OUT"].count(b">MB?</a>"), LINKS)
        log_lines = [line for line in files_n["SIZETAGS.LOG"].split(b"\r\n")
                     if line.startswith(b"D T   ungemessen http://")]
        self.assertEqual(len(log_lines), LINKS)
        self.assertTrue(log_lines[0].endswith(b"/f0 (pagefetch lie\xdf sich nicht starten "
                                              b"(keine Prozesse, kein Speicher oder keine "
                                              b"Dateien mehr frei))"), log_lines[0])
        self.assertEqual(self.server.requests, [])

    def test_a_fetcher_killed_from_outside_is_no_answer(self):
        """An administrator's kill -9 or the OOM killer ends every pagefetch
        run for one link: that link stays unmeasured and says why, the run
        ends with 1, and every other link is sized, alike in both modes."""
        server = self.serve({
            "/doomed": Reply(crlf("HTTP/1.0 200 OK", "Content-Length: 5", ""), stall=MAX_STALL),
            **{f"/f{i}": Reply(crlf("HTTP/1.0 200 OK", f"Content-Length: {1000 + i}", ""))
               for i in range(4)}})
        base = f"http://127.0.0.1:{server.port}"
        self.page = crlf("<p><mb>MB?</mb></p>", f'<a href="{base}/f0">MB?</a>',
                         f'<a href="{base}/doomed">MB?</a>',
                         *[f'<a href="{base}/f{i}">MB?</a>' for i in range(1, 4)])
        runs = []
        for parallel in ("1", "64"):
            killed = []
            runs.append(self.run_sizetags(self.path(f"killed-{parallel}"), parallel, None,
                                          lambda process: killed.append(
                                              kill_fetchers_of(process, b"/doomed"))))
            self.assertGreater(killed[0], 0)
        (code_1, console_1, files_1, _), (code_n, console_n, files_n, _) = runs
        self.assertEqual((code_n, code_1), (1, 1))
        self.assertEqual((console_n, files_n), (console_1, files_1))
        self.assertIn(b"/doomed nicht gemessen: pagefetch wurde von au\xdfen beendet "
                      b"(etwa bei Speichermangel).\r\n", console_n)
        self.assertNotIn(b"not existent", console_n)
        self.assertEqual(files_n["SIZETAGS.OUT"].count(b" Bytes</a>"), 4)
        self.assertIn(b"/doomed\">MB?</a>", files_n["SIZETAGS.OUT"])

    @unittest.skipIf(SANITIZED, "the sanitizers' own memory is no measure of the run's")
    def test_results_held_ahead_are_bounded(self):
        # Behind a slow first link every other link is measured ahead, and
        # each result holds a 60 KB Location twice (the console and the log
        # lines to be): 54 MB unbounded, where the budget is 16 MiB.
        links, location = 450, "/a?" + "x" * 60000  # the server takes 1,000 connections
        script = {"/slow": Reply(crlf("HTTP/1.0 200 OK", "Content-Length: 5", ""), stall=3),
                  location: Reply(crlf("HTTP/1.0 200 OK", "Content-Length: 1000", ""))}
        for i in range(links):
            script[f"/r{i}"] = Reply(crlf("HTTP/1.0 301 Moved", f"Location: {location}", ""))
        server = self.serve(script)
        base = f"http://127.0.0.1:{server.port}"
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", f'<a href="{base}/slow">MB?</a>',
                                 *[f'<a href="{base}/r{i}">MB?</a>' for i in range(links)]))
        result = subprocess.run(["/usr/bin/time", "-f", "%M", SIZETAGS, "p.htm"], cwd=self.dir,
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=RUN_LIMIT)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(self.read("SIZETAGS.OUT").count(b"1.000 Bytes</a>"), links)
        most_kilobytes = int(result.stderr.split()[-1])
        self.assertLess(most_kilobytes, 40 * 1024)


if __name__ == "__main__":
    unittest.main()
