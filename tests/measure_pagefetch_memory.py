"""measure_pagefetch_memory -- peak memory of pagefetch fetching a large response.

Usage: python3 measure_pagefetch_memory.py PAGEFETCH [MEBIBYTES]

Serves a generated response of MEBIBYTES MiB (default 1024) from the scripted
server on loopback, fetches it quietly with pagefetch under /usr/bin/time -v in
a temporary directory, checks the body's length and prints the peak resident
set size. Too slow for the regular suite; run it by hand.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from scripted_http_server import Reply, ScriptedHttpServer

BLOCK = bytes(range(256)) * 4096  # 1 MiB


def main(argv):
    pagefetch = os.path.abspath(argv[0])
    mebibytes = int(argv[1]) if len(argv) > 1 else 1024
    header = b"HTTP/1.0 200 OK\r\nContent-Length: %d\r\n\r\n" % (mebibytes * len(BLOCK))

    def response():
        yield header
        for _ in range(mebibytes):
            yield BLOCK

    work = tempfile.mkdtemp(prefix="pagefetch-memory-")
    try:
        with ScriptedHttpServer({"/big": Reply(response)}) as server:
            started = time.monotonic()
            result = subprocess.run(
                ["/usr/bin/time", "-v", pagefetch, f"===127.0.0.1:{server.port}/big"],
                cwd=work, stdin=subprocess.DEVNULL, capture_output=True, timeout=1800)
            seconds = time.monotonic() - started
        peak = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", result.stderr)
        body = os.path.getsize(os.path.join(work, "pagefetch.out"))
        print(f"exit code {result.returncode}, body {body} bytes "
              f"(expected {mebibytes * len(BLOCK)}), {seconds:.1f} s")
        print(f"peak resident set size: {int(peak.group(1))} KiB" if peak else result.stderr)
        return 0 if peak and body == mebibytes * len(BLOCK) and result.returncode == 0 else 1
    finally:
        shutil.rmtree(work, True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
