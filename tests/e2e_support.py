"""e2e_support -- running the built programs in fresh directories for tests."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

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
    """Each test runs in a fresh temporary directory of its own."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="sizetags-e2e-")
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
                                timeout=timeout, env=env)
        self.assertEqual(result.stderr, b"")
        return result

    def sizetags(self, *args, **kwargs):
        return self.run_program(SIZETAGS, *args, **kwargs)
