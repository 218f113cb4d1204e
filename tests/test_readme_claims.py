"""test_readme_claims -- what the README says a run leaves and ends with, checked against runs.

Reads the README's table of the files of a run and its table of exit codes,
and holds each to a run. Runs inside netns/run_in_netns with
netns/limits.hosts, so the ftp link can reach a server on port 21."""

import fnmatch
import os
import re
import signal
import subprocess
import sys
import time
import unittest

from e2e_support import SIZETAGS, crlf
from pagefetch_support import PagefetchTest, wait_for_port
from scripted_http_server import Reply

HERE = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(os.path.dirname(HERE), "README.md")
PAGE_NAME = "p.htm"


def readme_table(after):
    """The rows of the first table after the line `after`, as lists of cells."""
    with open(README, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.strip() == after)
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
        elif rows:
            break
    return rows[2:]  # past the heading and the rule


def listed_file_names():
    """The names the files table gives, with PAGE as this test's page; the
    lock file is left out, as how a run locks its folder is not for the
    folder's listing to show."""
    names = []
    for row in readme_table("Files of a run:"):
        for name in re.findall(r"`([^`]+)`", row[0]):
            names.append(name.replace("PAGE", PAGE_NAME))
    return [name for name in names if not name.endswith(".lck")]


class ReadmeClaimsTest(PagefetchTest):

    def start_ftp_server(self):
        work = self.path("ftp-server")
        os.mkdir(work)
        server = subprocess.Popen([sys.executable, os.path.join(HERE, "scripted_ftpd.py"),
                                   "127.0.0.1", "21", "normal", work])
        self.addCleanup(server.wait, 10)
        self.addCleanup(server.terminate)
        self.assertTrue(wait_for_port("127.0.0.1", 21), "the FTP server did not start")

    def sizetags_in(self, folder, *args):
        return subprocess.run([SIZETAGS, *args], cwd=folder, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=120)

    def test_files_of_a_run_are_those_the_table_lists(self):
        self.start_ftp_server()
        server = self.serve({
            ("HEAD", "/stated"): Reply(crlf("HTTP/1.0 200 OK", "Content-Length: 5000", "")),
            ("HEAD", "/unstated"): Reply(crlf("HTTP/1.0 200 OK", "")),
            ("GET", "/unstated"): Reply(crlf("HTTP/1.0 200 OK", "") + b"x" * 700),
        })
        base = f"http://127.0.0.1:{server.port}"
        folder = self.path("site")
        os.mkdir(folder)
        with open(os.path.join(folder, PAGE_NAME), "wb") as f:
            f.write(crlf("<p><mb>MB?</mb></p>", f'<a href="{base}/stated">MB?</a>',
                         f'<a href="{base}/unstated">MB?</a>',
                         '<a href="ftp://127.0.0.1/pub/f.zip">MB?</a>'))
        with open(os.path.join(folder, "SIZETAGS.FNT"), "wb") as f:
            f.write(crlf("(", ")"))
        result = self.sizetags_in(folder, PAGE_NAME)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertIn(b"3 Linkzeilen: 3 mit Gr\xf6\xdfe", result.stdout)

        listed = listed_file_names()
        left = [name for name in os.listdir(folder)
                if name != PAGE_NAME and not name.endswith(".lck")]
        unlisted = [name for name in left
                    if not any(fnmatch.fnmatchcase(name, pattern) for pattern in listed)]
        self.assertEqual(unlisted, [], listed)
        missing = [pattern for pattern in listed
                   if not any(fnmatch.fnmatchcase(name, pattern) for name in left)]
        self.assertEqual(missing, [], left)

    def test_exit_codes_are_those_the_table_gives(self):
        rows = readme_table("Exit codes:")
        stalling = self.serve({("HEAD", "/stall"): Reply(b"", stall=60)})

        def code_for(phrase):
            found = [code for code, when in rows if phrase in when]
            self.assertEqual(len(found), 1, (phrase, rows))
            return found[0]

        def finished(folder):
            return self.sizetags_in(folder, PAGE_NAME).returncode

        def missing_page(folder):
            return self.sizetags_in(folder, "missing.htm").returncode

        def no_placeholder(folder):
            os.remove(os.path.join(folder, PAGE_NAME))
            with open(os.path.join(folder, PAGE_NAME), "wb") as f:
                f.write(crlf("<p>no placeholder here</p>"))
            return self.sizetags_in(folder, PAGE_NAME).returncode

        def work_file(folder):
            return self.sizetags_in(folder, "SIZETAGS.OUT").returncode

        def unwritable(folder):
            os.mkdir(os.path.join(folder, "unix2dos.out"))
            return self.sizetags_in(folder, PAGE_NAME).returncode

        def signalled(folder):
            with open(os.path.join(folder, PAGE_NAME), "ab") as f:
                f.write(crlf(f'<a href="http://127.0.0.1:{stalling.port}/stall">MB?</a>'))
            process = subprocess.Popen([SIZETAGS, PAGE_NAME], cwd=folder,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
            deadline = time.monotonic() + 30
            while not stalling.requests and time.monotonic() < deadline:
                time.sleep(0.05)
            process.send_signal(signal.SIGTERM)
            code = process.wait(timeout=30)
            # The shell shows a run ended by a signal as 128 + that signal.
            return 128 + signal.SIGTERM if code == -signal.SIGTERM else code

        scenarios = [  # what the README's row says, the run that shows it
            ("the run has finished", finished, "0"),
            ("existiert nicht.", missing_page, "1"),
            ("Kein Platzhalter gefunden!", no_placeholder, "1"),
            ("ist eine Arbeitsdatei", work_file, "1"),
            ("konnte nicht geschrieben werden", unwritable, "1"),
            ("SIGTERM", signalled, "128 + signal"),
        ]
        for phrase, scenario, _ in scenarios:
            with self.subTest(phrase=phrase):
                folder = self.path(scenario.__name__)
                os.mkdir(folder)
                with open(os.path.join(folder, PAGE_NAME), "wb") as f:
                    f.write(crlf("<p><mb>MB?</mb></p>", '<a href="gopher://h/x">MB?</a>'))
                claimed = code_for(phrase)
                expected = 128 + signal.SIGTERM if claimed == "128 + signal" else int(claimed)
                self.assertEqual(scenario(folder), expected)
        # Every row of the table is held to a run.
        self.assertEqual(sorted({code for code, _ in rows}),
                         sorted({code for _, _, code in scenarios}))


if __name__ == "__main__":
    unittest.main()
