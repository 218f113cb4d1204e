"""serve_downloads -- a local web server with a few files of known sizes.

Usage: serve_downloads.py PORT_FILE [LIFETIME_SECONDS]

Serves on 127.0.0.1, on a free port that it writes to PORT_FILE, the files
tool.zip (123456 bytes), manual.pdf (1234567 bytes) and readme.txt (1000
bytes), and stops by itself after LIFETIME_SECONDS (default 300).
"""

import functools
import http.server
import os
import sys
import tempfile
import threading

FILES = {"tool.zip": 123456, "manual.pdf": 1234567, "readme.txt": 1000}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    port_file = sys.argv[1]
    lifetime = float(sys.argv[2]) if len(sys.argv) > 2 else 300.0
    root = tempfile.mkdtemp(prefix="sizetags-example-")
    for name, size in FILES.items():
        with open(os.path.join(root, name), "wb") as f:
            f.write(b"x" * size)
    handler = functools.partial(QuietHandler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Timer(lifetime, server.shutdown).start()
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + ".tmp", port_file)
    server.serve_forever()
    for name in FILES:
        os.remove(os.path.join(root, name))
    os.rmdir(root)


if __name__ == "__main__":
    main()
