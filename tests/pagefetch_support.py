"""pagefetch_support -- running the built pagefetch against test servers."""

import os
import socket
import subprocess
import time

from e2e_support import PAGEFETCH, WorkDirTest, crlf
from scripted_http_server import ScriptedHttpServer

PAGEFETCH_HOME_PAGE = os.environ.get("PAGEFETCH_HOME_PAGE", "")

CLOSING_NOTES = crlf("", "Notes:", "In the case of an error send me this output.", "",
                     "Please note, that I cannot answer all questions, but try to fix problems",
                     "as soons as possible.")


def banner() -> bytes:
    see_also = "# See also " + PAGEFETCH_HOME_PAGE
    return crlf("", "#" * 74,
                "# PAGEFETCH. Downloading webpage sources into a file.                    #",
                "# Version 1.32 - 2006 Okt. 31" + " " * 44 + "#",
                see_also + " " * (73 - len(see_also)) + "#",
                "# Usage: pagefetch.exe [-head] URL [filename]                            #",
                "#" * 74, "")


def request(method, host, path) -> bytes:
    return (f"{method} /{path} HTTP/1.0\r\nHost: {host}\r\nConnection: close\r\n"
            "User-Agent: PageFetch 1.32\r\n\r\n").encode("latin-1")


class PagefetchTest(WorkDirTest):
    """A fresh work directory, and scripted servers that stop with the test."""

    def serve(self, script, host="127.0.0.1"):
        server = ScriptedHttpServer(script, host=host).start()
        self.addCleanup(server.stop)
        return server

    def pagefetch(self, *args, input=b"", timeout=60, env=None, **kwargs):
        """Runs pagefetch; standard input holds `input` and then ends, so a
        failure's wait ends at once unless a test keeps the input open."""
        merged = dict(os.environ)
        merged.pop("SSL_CERT_FILE", None)
        merged.pop("SSL_CERT_DIR", None)
        merged.update(env or {})
        result = subprocess.run([PAGEFETCH, *args], cwd=self.dir, input=input,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=timeout, env=merged, **kwargs)
        self.assertEqual(result.stderr, b"")
        return result

    def start_pagefetch(self, *args):
        """Starts pagefetch with standard input an open pipe; it is ended and
        its pipes closed at the end of the test."""
        process = subprocess.Popen([PAGEFETCH, *args], cwd=self.dir, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE)

        def end():
            process.kill()
            process.communicate()
        self.addCleanup(end)
        return process

    def files(self):
        return sorted(os.listdir(self.dir))


def unused_port() -> int:
    """A loopback port nothing listens on (bound once, then released)."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(host, port, timeout=10.0) -> bool:
    """True once something accepts connections on host:port, within `timeout`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            with socket.create_connection((host, port), timeout=0.5):
                return True
        except OSError:
            time.sleep(0.05)
    return False
