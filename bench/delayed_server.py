"""delayed_server -- a web server that answers every request after a fixed delay.

Stands in for hosts far away: each answer comes after DELAY seconds, as a
round trip of that length would make it, while the server itself takes many
requests at once. Runs in its own threads on the addresses it is given.
"""

import http.server
import os
import socketserver
import threading
import time


class DelayedHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    delay = 0.1
    body_size = 1234

    def _answer(self, with_body):
        time.sleep(self.delay)
        self.send_response(200)
        self.send_header("Content-Length", str(self.body_size))
        self.send_header("Content-Type", "application/octet-stream")
        self.end_headers()
        if with_body:
            self.wfile.write(b"x" * self.body_size)

    def do_HEAD(self):  # noqa: N802 (the server's own naming)
        self._answer(False)

    def do_GET(self):  # noqa: N802
        self._answer(True)

    def log_message(self, *args):
        pass


class ThreadingServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 256


class DelayedServers:
    """One delayed server per (address, port), each in a thread of its own."""

    def __init__(self, addresses, port=80, delay=0.1):
        handler = type("Handler", (DelayedHandler,), {"delay": delay})
        self.servers = [ThreadingServer((address, port), handler) for address in addresses]
        self.threads = [threading.Thread(target=s.serve_forever, daemon=True)
                        for s in self.servers]
        for thread in self.threads:
            thread.start()

    def stop(self):
        for server in self.servers:
            server.shutdown()
            server.server_close()


def time_on_far_hosts(bin_dir, work, hosts, links, delay, commands):
    """Serves `hosts` (a dict from a name to its address) with answers after
    `delay`, writes the link files of `links` URLs spread over them, and times
    the commands that `commands(sizetags)` gives side by side (3 runs at most)."""
    import measure  # bench/ is on the path of every benchmark
    names = list(hosts)
    urls = [f"http://{names[i % len(names)]}/files/f{i:04d}.zip" for i in range(links)]
    servers = DelayedServers(hosts.values(), delay=delay)
    try:
        measure.write_link_files(work, urls)
        return measure.compare(commands(os.path.join(bin_dir, "sizetags")), work,
                               prepare=["rm", "-f", "SIZETAGS.LOG"], runs=min(measure.RUNS, 3))
    finally:
        servers.stop()
