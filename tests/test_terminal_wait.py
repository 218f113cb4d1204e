"""test_terminal_wait -- pagefetch's timed wait on a terminal: only the foreground touches its modes."""

import fcntl
import os
import select
import signal
import subprocess
import sys
import termios
import time
import unittest

from e2e_support import PAGEFETCH, WorkDirTest
from pagefetch_support import unused_port

# Runs its arguments in a process group of their own on the terminal that is
# its standard input, while it stays the terminal's foreground: a background job.
BACKGROUND_JOB = """
import fcntl, subprocess, sys, termios
fcntl.ioctl(0, termios.TIOCSCTTY, 0)
sys.exit(subprocess.run(sys.argv[1:], process_group=0).returncode)
"""


def take_terminal():
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


class TerminalWaitTest(WorkDirTest):

    def start_on_terminal(self, command, leader_setup=None):
        """Starts `command` as the leader of a new session whose controlling
        terminal is a fresh pty; gives the process, the pty's master and the
        terminal's modes before the start."""
        master, slave = os.openpty()
        modes = termios.tcgetattr(master)[3]
        process = subprocess.Popen(command, cwd=self.dir, stdin=slave, stdout=slave,
                                   stderr=slave, start_new_session=True,
                                   preexec_fn=leader_setup)
        os.close(slave)

        def end():
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
            os.close(master)
        self.addCleanup(end)
        return process, master, modes

    def drain(self, master):
        while select.select([master], [], [], 0)[0]:
            try:
                if not os.read(master, 4096):
                    return
            except OSError:
                return

    def wait_for_modes(self, master, echo_on, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.drain(master)
            if bool(termios.tcgetattr(master)[3] & termios.ECHO) == echo_on:
                return True
            time.sleep(0.01)
        return False

    def test_interrupted_wait_gives_the_terminal_back(self):
        def by_signal(process, master):
            process.send_signal(signal.SIGTERM)

        def by_interrupt_key(process, master):
            os.write(master, b"\x03")
        for interrupt, sig in ((by_signal, signal.SIGTERM), (by_interrupt_key, signal.SIGINT)):
            with self.subTest(interrupt.__name__):
                # Without a host the usage text is shown and a key is awaited.
                process, master, before = self.start_on_terminal([PAGEFETCH, "http:///x"],
                                                                 take_terminal)
                self.assertTrue(before & termios.ECHO)
                self.assertTrue(self.wait_for_modes(master, echo_on=False), "the wait never began")
                interrupt(process, master)
                self.assertEqual(process.wait(timeout=30), -sig)
                self.assertEqual(termios.tcgetattr(master)[3], before)

    def test_background_wait_only_waits(self):
        refused = f"===http://127.0.0.1:{unused_port()}/x"
        for args, shortest, longest in (([refused], 5.5, 30), (["http:///x"], 0, 5)):
            with self.subTest(args=args):
                started = time.monotonic()
                process, master, before = self.start_on_terminal(
                    [sys.executable, "-c", BACKGROUND_JOB, PAGEFETCH, *args])
                deadline = started + longest
                while process.poll() is None and time.monotonic() < deadline:
                    self.drain(master)
                    time.sleep(0.05)
                self.assertEqual(process.poll(), 1, "the background wait did not end in time")
                self.assertGreaterEqual(time.monotonic() - started, shortest)
                self.assertEqual(termios.tcgetattr(master)[3], before)


if __name__ == "__main__":
    unittest.main()
