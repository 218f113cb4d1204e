"""e2e_support -- running the built programs in fresh directories for tests."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

# How much longer than their usual time the programs may take: a build under
# ThreadSanitizer runs them several times slower.
TIME_FACTOR = int(os.environ.get("TIME_LIMIT_FACTOR", "1"))
SIZETAGS = os.environ.get("SIZETAGS_BIN", "")
PAGEFETCH = os.environ.get("PAGEFETCH_BIN", "")
HOME_PAGE = os.environ.get("SIZETAGS_HOME_PAGE", "")
# The suite runs twice: links measured side by side (the default) and one
# after another; the few places where the two differ on purpose ask this.
ONE_AT_A_TIME = os.environ.get("SIZETAGS_PARALLEL") == "1"

STAMP = re.compile(rb"\d\d-\d\d-\d{4} \d\d:\d\d:\d\d")


def mask_stamps(data: bytes) -> bytes:
    """Replaces every date and time text by 'D T' so logs compare exactly."""
    return STAMP.sub(b"D T", data)


def files_of(folder):
    """Every file the run left, the log with its times masked."""
    files = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        files[name] = mask_stamps(data) if name == "SIZETAGS.LOG" else data
    return files


def crlf(*lines: str) -> bytes:
    """The lines, each ended by CR LF, as bytes in the 8-bit code page."""
    return b"".join(line.encode("latin-1") + b"\r\n" for line in lines)


def banner() -> bytes:
    return crlf("SIZETAGS - Byteangaben in eine Datei einbauen.",
                "Version 1.15 vom 20. Dezember 2006.",
                "Siehe auch " + HOME_PAGE)


def credit_note() -> bytes:
    return crlf("<small><small>Die Gr&ouml;&szlig;enangaben der downloadbaren Dateien wurden "
                " mit dem Programme <a href=" + HOME_PAGE + ".html target=_blank>Size Tags</a>"
                " automatisiert eingef&uuml;gt.</small></small>")


class WorkDirTest(unittest.TestCase):
    """Each test runs in a fresh temporary directory of its own. A test that
    times network limits sets `in_memory` to work on tmpfs: a disk busy with
    the other tests' writes can hold an unlink for seconds, which no network
    limit is about."""

    in_memory = False

    def setUp(self):
        folder = "/dev/shm" if self.in_memory and os.path.isdir("/dev/shm") else None
        self.dir = tempfile.mkdtemp(prefix="sizetags-e2e-", dir=folder)
        self.addCleanup(shutil.rmtree, self.dir, True)

    def clear(self):
        """Empties the work directory, for table cases that share one test."""
        for name in os.listdir(self.dir):
            os.remove(self.path(name))

    def path(self, name):
        return os.path.join(self.dir, name)

    def write(self, name, data: bytes):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def read(self, name) -> bytes:
        with open(self.path(name), "rb") as f:
            return f.read()

    def exists(self, name) -> bool:
        return os.path.exists(self.path(name))

    def run_program(self, program, *args, stdin=subprocess.DEVNULL, timeout=60, env=None):
        result = subprocess.run([program, *args], cwd=self.dir, stdin=stdin,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=timeout * TIME_FACTOR, env=env)
        self.assertEqual(result.stderr, b"")
        return result

    def sizetags(self, *args, **kwargs):
        return self.run_program(SIZETAGS, *args, **kwargs)


# The line that names the result, the last line of every finished run.
RESULT_LINE = crlf("Ergebnis: SIZETAGS.OUT - diese Datei wird veröffentlicht.")
# How a finished run ends after its count line: the copy message of the
# page's .bytes copy, then the result's line.
PAGE_COPIED = b"        1 Datei(en) kopiert.\r\n" + RESULT_LINE
# A finished run's count of its link lines, before the copy message.
# Placeholder lines left without a link are said only when there are any.
SUMMARY = re.compile(rb"(\d+) Linkzeilen?: (\d+) mit Gr\xf6\xdfe, (\d+) zeig(?:t|en) noch den "
                     rb"Platzhalter(?:, davon (?P<unmeasured>\d+) auf diesem Rechner nicht messbar)?"
                     rb"(?:, (?P<unlinked>\d+) Platzhalterzeilen? ohne Link)? "
                     rb"\((?P<seconds>\d+),(?P<tenths>\d) s\)\.\r\n")
# A console line that ends with a size text: its link got a size.
SIZE_TEXT_END = re.compile(rb" [\d.]+ (Bytes|KB|MB|GB|TB)$")


def summary(links: int, sized: int, unlinked: int = 0, unmeasured: int = 0,
            kept: int = None) -> bytes:
    """The count line of a run with these link lines, `sized` placeholders
    that got a size, `kept` that still show (by default one a link line
    without a size), `unlinked` placeholder lines without a link and
    `unmeasured` links this machine could not measure, its time masked as T."""
    kept = links - sized if kept is None else kept
    lines = "Linkzeile" if links == 1 else "Linkzeilen"
    shows = "zeigt" if kept == 1 else "zeigen"
    machine = f", davon {unmeasured} auf diesem Rechner nicht messbar" if unmeasured else ""
    extra = f", {unlinked} Platzhalterzeile{'' if unlinked == 1 else 'n'} ohne Link"
    return crlf(f"{links} {lines}: {sized} mit Größe, {kept} {shows} noch den "
                f"Platzhalter{machine}{extra if unlinked else ''} (T s).")


def mask_run_time(console: bytes) -> bytes:
    """The console with the time of its count line masked as T."""
    return SUMMARY.sub(lambda m: summary(int(m[1]), int(m[2]), int(m["unlinked"] or 0),
                                         int(m["unmeasured"] or 0), int(m[3])), console)


def closing(console_lines, links=None, other_case=0) -> bytes:
    """How the console of a finished run ends after these report lines (as
    str; one per link line unless `links` says otherwise; `other_case` of
    them hold the placeholder only in another letter case, so none shows):
    the count line and the copy message."""
    sized = sum(1 for line in console_lines
                if SIZE_TEXT_END.search(line.encode("latin-1")) is not None)
    links = len(console_lines) if links is None else links
    return summary(links, sized, kept=links - sized - other_case) + PAGE_COPIED


def split_closing(test, console: bytes):
    """Cuts the closing lines off a finished run's console: gives the console
    before the count line, and the count (link lines, placeholders with a
    size, placeholders still shown). A link line holds one placeholder or
    more, or none in the exact letter case."""
    test.assertTrue(console.endswith(PAGE_COPIED), console[-300:])
    console = console[:-len(PAGE_COPIED)]
    line_end = console.rfind(b"\r\n", 0, len(console) - 2)
    start = line_end + 2 if line_end >= 0 else 0
    match = SUMMARY.fullmatch(console[start:])
    test.assertIsNotNone(match, console[-300:])
    links, sized, kept = int(match[1]), int(match[2]), int(match[3])
    return console[:start], (links, sized, kept)


def annotate_links(test, urls, ca_file):
    """Runs sizetags in `test`'s folder on a page with one link line per URL,
    the test CA trusted; gives the console between the placeholder line and
    the copy message, the run's log lines and the annotated link lines."""
    test.clear()
    lines = [f'<a href="{url}">MB?</a>' for url in urls]
    test.write("p.htm", crlf("<mb>MB?</mb>", *lines))
    env = dict(os.environ, SSL_CERT_FILE=ca_file)
    console = test.sizetags("p.htm", env=env).stdout
    console = console.split(b"Platzhalter: MB?\r\n", 1)[1]
    console, (links, _, _) = split_closing(test, console)
    test.assertEqual(links, len(urls))
    log = mask_stamps(test.read("SIZETAGS.LOG")).split(b"Datei: p.htm\r\n", 1)[1]
    page = test.read("SIZETAGS.OUT").split(b"\r\n")[1:1 + len(lines)]
    return console, log, page
