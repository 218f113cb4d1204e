"""test_info_requests -- --help, -h and --version of both programs: the text, exit 0, nothing else.

Runs inside netns/run_in_netns with netns/limits.hosts, so a name lookup
would reach the silent name server of the test and show there."""

import fcntl
import os
import subprocess
import termios
import time
import unittest

from e2e_support import PAGEFETCH, SIZETAGS, WorkDirTest, crlf
from silent_dns import start_silent_dns

PAGE = b"<p><mb>MB?</mb></p>\n<a href=\"http://127.0.0.1:9/f.zip\">MB?</a>\n"
SIZETAGS_VERSION = crlf("sizetags Version 1.15 vom 20. Dezember 2006.")
PAGEFETCH_VERSION = crlf("pagefetch Version 1.32 - 2006 Okt. 31")


def take_terminal():
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def folder_state(folder):
    """Every entry of the folder with its bytes (None for a folder)."""
    state = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                state[name] = f.read()
        else:
            state[name] = None
    return state


class InfoRequestTest(WorkDirTest):

    def run_with_input(self, command, input_kind):
        """Runs `command` with standard input a terminal, a pipe that stays
        open, or /dev/null; gives exit code, output, error output and seconds."""
        keep = []
        kwargs = {}
        if input_kind == "terminal":
            master, slave = os.openpty()
            keep += [master, slave]
            kwargs = dict(stdin=slave, start_new_session=True, preexec_fn=take_terminal)
        elif input_kind == "open pipe":
            reader, writer = os.pipe()
            keep += [reader, writer]
            kwargs = dict(stdin=reader)
        else:
            kwargs = dict(stdin=subprocess.DEVNULL)
        try:
            started = time.monotonic()
            result = subprocess.run(command, cwd=self.dir, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=10, **kwargs)
            return result.returncode, result.stdout, result.stderr, time.monotonic() - started
        finally:
            for fd in keep:
                os.close(fd)

    def check_usage(self, program, text):
        lines = text.split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        self.assertNotIn(b"\n", text.replace(b"\r\n", b""))
        if program == SIZETAGS:  # German, in the console's Latin-1
            self.assertTrue(text.startswith(b"Aufruf: sizetags SEITE\r\n"), text[:80])
            for word in (b"Gr\xf6\xdfe", b"SIZETAGS.OUT", b"SIZETAGS.LOG", b"SIZETAGS.FNT",
                         b".bytes", b"SIZETAGS_PARALLEL", b"SIZETAGS_FTP_IDLE_TIMEOUT_MS",
                         b"Arbeitsdateien", b"Handbuch: man sizetags"):
                self.assertIn(word, text)
        else:
            self.assertTrue(text.startswith(b"Usage: pagefetch [-head |-get ][===]URL [filename]"),
                            text[:80])
            for word in (b"pagefetch.out", b"pagefetch.dummy", b"PAGEFETCH_CONNECT_TIMEOUT_MS",
                         b"PAGEFETCH_MAX_RESPONSE_BYTES", b"SSL_CERT_FILE",
                         b"Manual: man pagefetch"):
                self.assertIn(word, text)

    def test_help_and_version_print_and_do_nothing_else(self):
        dns = start_silent_dns(self)
        dns.setblocking(False)
        self.write("p.htm", PAGE)
        self.write("SIZETAGS.LOG", b"an earlier log\r\n")
        before = folder_state(self.dir)
        for program in (SIZETAGS, PAGEFETCH):
            for argument in ("--help", "-h", "--version"):
                for input_kind in ("terminal", "open pipe", "/dev/null"):
                    with self.subTest(program=os.path.basename(program), argument=argument,
                                      input=input_kind):
                        code, out, err, seconds = self.run_with_input([program, argument],
                                                                      input_kind)
                        self.assertEqual((code, err), (0, b""))
                        if argument == "--version":
                            self.assertEqual(out, SIZETAGS_VERSION if program == SIZETAGS
                                             else PAGEFETCH_VERSION)
                        else:
                            self.check_usage(program, out)
                        self.assertLess(seconds, 5)
                        self.assertEqual(folder_state(self.dir), before)
        # No name was looked up by any of the runs.
        with self.assertRaises(BlockingIOError):
            dns.recv(512)

    def test_other_arguments_are_read_as_before(self):
        dns = start_silent_dns(self)
        dns.setblocking(False)
        self.write("-h.htm", b"<p><mb>MB?</mb></p>\n<p>a page named like an option</p>\n")
        for arguments, expected, exit_code in (
                (["-h.htm"], b"Platzhalter: MB?\r\n", 0),
                (["--help", "page.htm"], b'Datei "--help page.htm" existiert nicht.\r\n', 1),
                (["--HELP"], b'Datei "--help" existiert nicht.\r\n', 1)):
            with self.subTest(arguments=arguments):
                code, out, err, _ = self.run_with_input([SIZETAGS, *arguments], "/dev/null")
                self.assertEqual((code, err), (exit_code, b""))
                self.assertIn(expected, out)
                self.assertNotIn(b"Aufruf:", out)
        self.assertTrue(self.exists("SIZETAGS.OUT"))
        with self.assertRaises(BlockingIOError):
            dns.recv(512)


if __name__ == "__main__":
    unittest.main()
