"""test_console_terminal -- what the console shows a user: texts in the terminal's encoding, a
status line while the page waits for a slow link, the note on a page that is an earlier output."""

import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import termios
import time
import unittest

from e2e_support import ONE_AT_A_TIME, SIZETAGS, SUMMARY, TIME_FACTOR, crlf, mask_stamps
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

SIZED = b"HTTP/1.0 200 OK\r\nContent-Length: 123456\r\n\r\n"
LOCALE_NAMES = ("LC_ALL", "LC_CTYPE", "LANG")
# What the program writes around a status line: the cursor saved (after a
# step down and back up when a console line is open), the line drawn, and
# at its end the cursor put back and everything below it erased.
STATUS = re.compile(rb"(?:\x1bD\x1bM)?\x1b7(?:[^\x1b]|\x1b8|\x1bD|\r|\x1b\[K)*?\x1b8\x1b\[J")
ERASE = b"\x1b8\x1b[J"
CLEAR = b"\x1b[H\x1b[2J"
EARLIER_OUTPUT_NOTE = ("Hinweis: Diese Seite ist die Ausgabe eines früheren Laufs (SIZETAGS.OUT); "
                       "aktuell bleiben die Größen nur, wenn die Seite mit den Platzhaltern "
                       "angegeben wird.")


def environment(**locale):
    """The test's environment with only the locale variables given."""
    env = {k: v for k, v in os.environ.items() if k not in LOCALE_NAMES}
    env.update(locale)
    return env


def mask_time(console: bytes) -> bytes:
    return re.sub(rb"\(\d+,\d s\)", b"(T s)", console)


class ConsoleEncodingTest(PagefetchTest):

    # Every way of naming a locale, and none at all, as cron starts a run.
    UTF8_LOCALES = [{"LANG": "C.UTF-8"}, {"LC_CTYPE": "C.UTF-8"},
                    {"LC_ALL": "C.UTF-8", "LANG": "C"}]
    OTHER_LOCALES = [{}, {"LC_ALL": "C"}, {"LANG": "POSIX"}, {"LC_ALL": "C", "LANG": "C.UTF-8"}]

    def run_page(self, page, locale):
        self.clear()
        self.write("p.htm", page)
        console = self.sizetags("p.htm", env=environment(**locale)).stdout
        files = {name: self.read(name) for name in sorted(os.listdir(self.dir))}
        files["SIZETAGS.LOG"] = mask_stamps(files["SIZETAGS.LOG"])
        return mask_time(console), files

    def test_console_follows_the_locale_and_files_never_do(self):
        pages = [  # the page's bytes, the placeholder and target in UTF-8
            # undeclared and not UTF-8: read as windows-1252
            (b"<p><mb>[Gr\xf6\xdfe]</mb></p>\r\n"
             b"<a href=\"gopher://h/\xdcbersicht\x80.pdf\">x</a> [Gr\xf6\xdfe]\r\n",
             "[Größe]", "gopher://h/Übersicht€.pdf"),
            # undeclared and valid UTF-8: as it is
            ("<p><mb>[Größe]</mb></p>\r\n"
             "<a href=\"gopher://h/Übersicht.pdf\">x</a> [Größe]\r\n".encode(),
             "[Größe]", "gopher://h/Übersicht.pdf"),
            # declared Latin-1, though its bytes would pass for UTF-8
            (b"<meta charset=\"iso-8859-1\"><p><mb>[\xc3\xa4]</mb></p>\r\n"
             b"<a href=\"gopher://h/\xc3\xa4.pdf\">x</a> [\xc3\xa4]\r\n",
             "[Ã¤]", "gopher://h/Ã¤.pdf"),
        ]
        for page, placeholder, target in pages:
            with self.subTest(page=page[:40]):
                c_console, c_files = self.run_page(page, {})
                # Elsewhere the console has the bytes it always had: the
                # program's texts in Latin-1, the page's as they stand.
                self.assertIn(b"\r\nPlatzhalter: " + page.split(b"<mb>")[1].split(b"</mb>")[0],
                              c_console)
                self.assertIn(b"1 Linkzeile: 0 mit Gr\xf6\xdfe, 1 zeigt", c_console)
                for locale in self.OTHER_LOCALES:
                    with self.subTest(locale=locale):
                        self.assertEqual(self.run_page(page, locale), (c_console, c_files))
                for locale in self.UTF8_LOCALES:
                    with self.subTest(locale=locale):
                        console, files = self.run_page(page, locale)
                        self.assertEqual(files, c_files)
                        lines = console.split(b"\r\n")
                        self.assertIn(("Platzhalter: " + placeholder).encode(), lines)
                        self.assertIn((target + "Can't gopher").encode(), lines)
                        self.assertIn("1 Linkzeile: 0 mit Größe, 1 zeigt noch den Platzhalter "
                                      "(T s).".encode(), lines)
                        self.assertNotIn(b"\xf6\xdf", console)
                        console.decode("utf-8")  # no byte left of another encoding

    def test_help_speaks_the_terminals_encoding_and_names_the_rule(self):
        c_help = self.sizetags("--help", env=environment()).stdout
        utf8_help = self.sizetags("--help", env=environment(LANG="C.UTF-8")).stdout
        self.assertIn(b"Gr\xf6\xdfen", c_help)
        self.assertEqual(utf8_help, c_help.decode("latin-1").encode("utf-8"))
        for words in (b"UTF-8", b"Latin-1"):
            self.assertIn(words, c_help)
        self.assertNotIn(b"iconv", c_help)

    def test_page_that_is_an_earlier_output_is_noted_before_its_links(self):
        page = crlf("<p><mb>MB?</mb></p>", '<a href="gopher://h/x">MB?</a>')
        self.write("p.htm", page)
        first = self.sizetags("p.htm", env=environment()).stdout
        self.assertNotIn(b"Hinweis: Diese Seite", first)
        self.write("p.htm", self.read("SIZETAGS.OUT"))
        again = self.sizetags("p.htm", env=environment()).stdout
        self.assertIn(crlf("Platzhalter: MB?", EARLIER_OUTPUT_NOTE, "gopher://h/xCan't gopher"),
                      again)
        # A page that only speaks of the program is no output of it.
        self.write("p.htm", page + crlf("<p>Die Gr&ouml;&szlig;enangaben ... Size Tags</p>"))
        self.assertNotIn(b"Hinweis: Diese Seite", self.sizetags("p.htm", env=environment()).stdout)


class TerminalTest(PagefetchTest):
    """What a terminal shows: the status line, the end by a signal, bytes from outside."""

    def slow_page(self, stall, slow="/slow"):
        server = self.serve({("HEAD", slow): Reply(SIZED, stall=stall),
                             **{("HEAD", f"/f{i}"): Reply(SIZED) for i in range(30)}})
        base = f"http://127.0.0.1:{server.port}"
        self.write("p.htm", crlf("<p><mb>MB?</mb></p>", f'<a href="{base}{slow}">MB?</a>',
                                 *[f'<a href="{base}/f{i}">MB?</a>' for i in range(30)]))
        return base + slow

    def start_on_terminal(self, env=None, columns=None):
        """Starts sizetags on a fresh pty whose output is passed on as it is
        written (no CR added before LF); gives the process and the master."""
        master, slave = os.openpty()
        modes = termios.tcgetattr(slave)
        modes[1] &= ~termios.OPOST
        termios.tcsetattr(slave, termios.TCSANOW, modes)
        if columns is not None:
            fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
        process = subprocess.Popen([SIZETAGS, "p.htm"], cwd=self.dir, stdin=subprocess.DEVNULL,
                                   stdout=slave, stderr=slave, start_new_session=True, env=env)
        os.close(slave)

        def end():
            if process.poll() is None:
                process.kill()
                process.wait()
            os.close(master)
        self.addCleanup(end)
        return process, master

    def read_terminal(self, master, until, timeout=30.0):
        """What the terminal shows until `until(shown)` holds, or its end."""
        shown = b""
        deadline = time.monotonic() + timeout * TIME_FACTOR
        while not until(shown) and time.monotonic() < deadline:
            if not select.select([master], [], [], 0.1)[0]:
                continue
            try:
                data = os.read(master, 65536)
            except OSError:  # the last holder of the pty's other side is gone
                break
            if not data:
                break
            shown += data
        return shown

    def test_status_line_shows_on_a_terminal_only_and_is_erased_each_time(self):
        slow = self.slow_page(stall=2)
        piped = self.sizetags("p.htm")
        self.assertEqual(piped.returncode, 0)
        piped_files = (self.read("SIZETAGS.OUT"), mask_stamps(self.read("SIZETAGS.LOG")))
        for text in (piped.stdout, *piped_files):
            self.assertNotIn(b"gemessen", text)
            self.assertNotIn(b"\x1b", text)

        process, master = self.start_on_terminal()
        shown = self.read_terminal(master, lambda shown: False)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), 0)
        statuses = re.findall(rb"\[\d+/31 gemessen, \d+ (?:l\xe4uft|laufen)", shown)
        if ONE_AT_A_TIME:
            # One link after another: nothing is waited for out of turn.
            self.assertEqual(statuses, [])
        else:
            self.assertGreaterEqual(len(statuses), 2, shown)
            self.assertIn(f"wartet auf {slow} seit 1 s]".encode(), shown)
            # Each one is gone before the next console line: the terminal,
            # the status lines taken out, got what the pipe got.
            self.assertEqual(shown.count(ERASE), len(STATUS.findall(shown)))
        self.assertTrue(shown.startswith(CLEAR))
        self.assertEqual(mask_time(STATUS.sub(b"", shown[len(CLEAR):])), mask_time(piped.stdout))
        # The log, which grows, got the same block a second time.
        self.assertEqual((self.read("SIZETAGS.OUT"), mask_stamps(self.read("SIZETAGS.LOG"))),
                         (piped_files[0], piped_files[1] * 2))

    @unittest.skipIf(ONE_AT_A_TIME, "only a page measured ahead waits out of turn")
    def test_status_line_is_erased_when_a_signal_ends_the_run(self):
        self.slow_page(stall=20)
        process, master = self.start_on_terminal()
        shown = self.read_terminal(master, lambda shown: b"gemessen" in shown)
        self.assertIn(b"gemessen", shown)
        process.send_signal(signal.SIGTERM)
        shown += self.read_terminal(master, lambda shown: False)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), -signal.SIGTERM)
        self.assertIn(ERASE, shown[shown.rindex(b"gemessen"):])
        self.assertIsNone(SUMMARY.search(shown))

    @unittest.skipIf(ONE_AT_A_TIME, "only a page measured ahead waits out of turn")
    def test_status_line_at_80_columns_keeps_counts_and_clock_whole(self):
        slow = self.slow_page(stall=2, slow="/downloads/" + "long-name-" * 10 + "setup.exe")
        process, master = self.start_on_terminal(env=environment(), columns=80)
        shown = self.read_terminal(master, lambda shown: False)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), 0)
        statuses = re.findall(rb"\r\x1b\[K(\[[^\x1b]*)", shown)
        self.assertIn(b"seit 1 s]", b"".join(statuses))
        # The slow link's URL keeps its start and its end; the others are
        # short enough to show whole.
        start, end = slow[:10].encode(), slow[-10:].encode()
        self.assertTrue(any(b"wartet auf " + start in status and end + b" seit " in status
                            for status in statuses), statuses)
        for status in statuses:
            with self.subTest(status=status):
                self.assertLessEqual(len(status), 79)
                self.assertRegex(status, rb"^\[\d+/31 gemessen, \d+ (l\xe4uft|laufen)"
                                         rb"(, wartet auf .+ seit \d+ s)?\]$")
                if end + b" seit " in status:
                    self.assertRegex(status, rb"wartet auf " + re.escape(start) +
                                     rb"[^ ]*\.\.\.[^ ]*" + re.escape(end) + rb" seit ")

    def test_prompt_starts_on_a_line_of_its_own_after_ctrl_c(self):
        slow = self.slow_page(stall=20).encode()
        process, master = self.start_on_terminal()
        shown = self.read_terminal(
            master, lambda shown: slow in shown and (ONE_AT_A_TIME or b"gemessen" in shown))
        self.assertIn(slow, shown)
        process.send_signal(signal.SIGINT)
        shown += self.read_terminal(master, lambda shown: False)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), -signal.SIGINT)
        # The open line of the link waited for is ended after the status
        # line is erased, so the shell's prompt does not follow its text.
        self.assertTrue(STATUS.sub(b"", shown).endswith(b"\r\n" + slow + b"\r\n"), shown[-300:])

    def test_control_bytes_from_outside_are_escaped_on_a_terminal_only(self):
        server = self.serve({"/moved": Reply(crlf("HTTP/1.0 301 Moved",
                                                  "Location: /\x1b[2Jthere", ""))})
        self.write("p.htm", b'<meta charset="utf-8"><p><mb>MB?</mb></p>\r\n'
                   b'<a href="gopher://h/t\x1b]0;owned\x07.zip">MB?</a>\r\n'
                   b'<a href="gopher://h/c\x1b[2J\x08\xc2\x9b2J.zip">MB?</a>\r\n' +
                   f'<a href="http://127.0.0.1:{server.port}/moved">MB?</a>\r\n'.encode())
        utf8 = environment(LANG="C.UTF-8")
        piped = self.sizetags("p.htm", env=utf8)
        piped_files = (self.read("SIZETAGS.OUT"), mask_stamps(self.read("SIZETAGS.LOG")))
        raw = (b"gopher://h/t\x1b]0;owned\x07.zip", b"gopher://h/c\x1b[2J\x08\xc2\x9b2J.zip",
               b"/\x1b[2Jthere")
        escaped = (b"gopher://h/t%1B]0;owned%07.zip", b"gopher://h/c%1B[2J%08%C2%9B2J.zip",
                   b"/%1B[2Jthere")
        for text in raw:  # a pipe gets the bytes as they are
            self.assertIn(text, piped.stdout)
        process, master = self.start_on_terminal(env=utf8)
        shown = self.read_terminal(master, lambda shown: False)
        self.assertEqual(process.wait(timeout=30 * TIME_FACTOR), 0)
        self.assertTrue(shown.startswith(CLEAR))
        on_terminal = STATUS.sub(b"", shown[len(CLEAR):])
        for text in escaped:
            self.assertIn(text, on_terminal)
        self.assertNotIn(b"\x1b", on_terminal)
        self.assertNotIn(b"\x07", on_terminal)
        self.assertNotIn(b"\xc2\x9b", on_terminal)
        unescaped = on_terminal
        for text, escaped_text in zip(raw, escaped):
            unescaped = unescaped.replace(escaped_text, text)
        self.assertEqual(mask_time(unescaped), mask_time(piped.stdout))
        self.assertEqual((self.read("SIZETAGS.OUT"), mask_stamps(self.read("SIZETAGS.LOG"))),
                         (piped_files[0], piped_files[1] * 2))


if __name__ == "__main__":
    unittest.main()
