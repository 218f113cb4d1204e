"""scripted_http_server -- replays canned raw responses and records requests.

A small HTTP server for tests of clients that must cope with real and broken
servers. It listens on 127.0.0.1, reads each request up to its empty line,
records the raw request bytes, and answers with the raw bytes scripted for the
request's path (and, if scripted so, its method), optionally with faults:
chunked sending, stalls, a close without an answer, a reset mid-body, or a
connection kept open after the answer.

In-process use (unittest):

    server = ScriptedHttpServer({
        "/a": Reply(b"HTTP/1.0 301 Moved\\r\\nLocation: /b\\r\\n\\r\\n"),
        "/b": [Reply(head_bytes), Reply(get_bytes)],   # successive requests
        ("HEAD", "/c"): Reply(b"HTTP/1.0 200 OK\\r\\n\\r\\n"),
    })
    server.start()
    ... server.port, server.requests[0].raw ...
    server.stop()

As a script:

    python3 scripted_http_server.py [--port N] [--serve-for SECONDS]
        [--reply PATH=FILE]... [--chunk-size N] [--record FILE]

prints "PORT <n>" on its first line and serves until the time is up or it is
stopped; --record appends every raw request to FILE.

Every loop is bounded in count and time: connections per server, bytes per
request, the time a request may take to arrive, and each stall.
"""

import argparse
import socket
import struct
import sys
import threading
import time

MAX_REQUEST_BYTES = 64 * 1024
REQUEST_TIMEOUT = 5.0
MAX_CONNECTIONS = 1000
MAX_STALL = 120.0

NOT_FOUND = b"HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"


class Reply:
    """One scripted answer.

    data: the raw response bytes, or a callable giving an iterable of byte
        blocks (for large generated bodies).
    chunks: send in pieces of these sizes (an int repeats; a list is used in
        order, its last size repeating), with chunk_delay seconds between them.
    stall: seconds to wait before sending anything.
    stall_after_header: seconds to wait after the bytes up to the first empty
        line have gone out.
    close_without_sending: close the connection without an answer.
    reset_after: send this many bytes, then reset the connection.
    keep_open: seconds to hold the connection open after the whole answer,
        as a server does that ignores "Connection: close".
    then_refuse: stop listening after this answer, so that every later
        connection is refused.
    """

    def __init__(self, data=b"", chunks=None, chunk_delay=0.0, stall=0.0,
                 stall_after_header=0.0, close_without_sending=False, reset_after=None,
                 keep_open=0.0, then_refuse=False):
        self.data = data
        self.chunks = chunks
        self.chunk_delay = chunk_delay
        self.stall = min(stall, MAX_STALL)
        self.stall_after_header = min(stall_after_header, MAX_STALL)
        self.close_without_sending = close_without_sending
        self.reset_after = reset_after
        self.keep_open = min(keep_open, MAX_STALL)
        self.then_refuse = then_refuse


class RecordedRequest:
    def __init__(self, raw: bytes):
        self.raw = raw
        self.arrived = time.monotonic()
        line = raw.split(b"\r\n", 1)[0].split(b"\n", 1)[0]
        parts = line.split(b" ")
        self.method = parts[0].decode("latin-1") if parts else ""
        self.path = parts[1].decode("latin-1") if len(parts) > 1 else ""


class ScriptedHttpServer:
    """Serves `script`: a dict from a path, or a (method, path) pair, to a Reply
    or a list of Replies used one per request in order (the last one repeats).
    Paths without a script get a 404 answer. `host` is the loopback address
    to listen on, "::1" for IPv6."""

    def __init__(self, script=None, port=0, record_file=None, host="127.0.0.1"):
        self._script = dict(script or {})
        self._used = {}
        self._lock = threading.Lock()
        self._stopping = threading.Event()
        self._threads = []
        self._record_file = record_file
        self.requests = []
        self._open_connections = 0
        self.most_connections_at_once = 0
        family = socket.AF_INET6 if ":" in host else socket.AF_INET
        self._listener = socket.socket(family, socket.SOCK_STREAM)
        self._listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self._listener.bind((host, port))
        self._listener.listen(16)
        self._listener.settimeout(0.1)
        self.port = self._listener.getsockname()[1]
        self._acceptor = threading.Thread(target=self._accept_loop, daemon=True)

    def start(self):
        self._acceptor.start()
        return self

    def stop(self):
        self._stopping.set()
        self._acceptor.join(10)
        for thread in list(self._threads):
            thread.join(10)
        self._listener.close()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def set_reply(self, key, reply):
        """Replaces the script for one path (or (method, path)) while serving."""
        with self._lock:
            self._script[key] = reply
            self._used.pop(key, None)

    def wait_for_requests(self, count, timeout=10.0):
        """True once `count` requests have been recorded, within `timeout`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                if len(self.requests) >= count:
                    return True
            time.sleep(0.01)
        return False

    def _accept_loop(self):
        for _ in range(MAX_CONNECTIONS):
            while not self._stopping.is_set():
                try:
                    connection, _ = self._listener.accept()
                    break
                except socket.timeout:
                    continue
                except OSError:
                    return
            else:
                return
            thread = threading.Thread(target=self._serve, args=(connection,), daemon=True)
            self._threads.append(thread)
            thread.start()

    def _reply_for(self, request):
        with self._lock:
            self.requests.append(request)
            if self._record_file:
                with open(self._record_file, "ab") as f:
                    f.write(request.raw)
            for key in ((request.method, request.path), request.path):
                if key in self._script:
                    replies = self._script[key]
                    if isinstance(replies, Reply):
                        return replies
                    index = min(self._used.get(key, 0), len(replies) - 1)
                    self._used[key] = index + 1
                    return replies[index]
        return Reply(NOT_FOUND)

    def _serve(self, connection):
        with self._lock:
            self._open_connections += 1
            self.most_connections_at_once = max(self.most_connections_at_once,
                                                self._open_connections)
        try:
            self._serve_connection(connection)
        finally:
            with self._lock:
                self._open_connections -= 1

    def _serve_connection(self, connection):
        with connection:
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            raw = read_request(connection)
            if raw is None:
                return
            reply = self._reply_for(RecordedRequest(raw))
            # Stopped before the answer goes out, so no later connection can
            # reach the listener's queue first; a shutdown ends the listening
            # at once, even while the accepting thread still polls it.
            if reply.then_refuse:
                self._listener.shutdown(socket.SHUT_RDWR)
                self._listener.close()
            try:
                self._answer(connection, reply)
            except OSError:
                pass  # the client went away; nothing more to send

    def _answer(self, connection, reply):
        if reply.close_without_sending:
            return
        if reply.stall and self._stopping.wait(reply.stall):
            return
        sent = 0
        for block in blocks(reply):
            if block is STALL:
                if self._stopping.wait(reply.stall_after_header):
                    return
                continue
            for piece in pieces(block, reply.chunks):
                if reply.reset_after is not None and sent + len(piece) >= reply.reset_after:
                    connection.sendall(piece[:reply.reset_after - sent])
                    reset(connection)
                    return
                connection.sendall(piece)
                sent += len(piece)
                if reply.chunk_delay and self._stopping.wait(reply.chunk_delay):
                    return
        if reply.keep_open:
            self._stopping.wait(reply.keep_open)


STALL = object()


def blocks(reply):
    """The reply's bytes in blocks, with STALL where the header has gone out."""
    if callable(reply.data):
        for index, block in enumerate(reply.data()):
            yield block
            if index == 0 and reply.stall_after_header:
                yield STALL
        return
    if not reply.stall_after_header:
        yield reply.data
        return
    head, separator, rest = reply.data.partition(b"\r\n\r\n")
    yield head + separator
    yield STALL
    yield rest


def pieces(block, chunks):
    """`block` cut into the scripted chunk sizes (the whole block without)."""
    if not chunks:
        yield block
        return
    sizes = [chunks] if isinstance(chunks, int) else list(chunks)
    start = 0
    index = 0
    while start < len(block):
        size = max(1, sizes[min(index, len(sizes) - 1)])
        yield block[start:start + size]
        start += size
        index += 1


def read_request(connection):
    """The raw request up to and including its empty line; None when the
    client sends nothing usable in time."""
    connection.settimeout(REQUEST_TIMEOUT)
    deadline = time.monotonic() + REQUEST_TIMEOUT
    raw = b""
    while b"\r\n\r\n" not in raw and len(raw) < MAX_REQUEST_BYTES:
        if time.monotonic() > deadline:
            return None
        try:
            got = connection.recv(4096)
        except OSError:
            return None
        if not got:
            break
        raw += got
    return raw or None


def reset(connection):
    """Closes with a TCP reset instead of an orderly end."""
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def main(argv):
    parser = argparse.ArgumentParser(description="Replays canned HTTP responses.")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--serve-for", type=float, default=60.0,
                        help="seconds to serve before ending (at most 3600)")
    parser.add_argument("--reply", action="append", default=[], metavar="PATH=FILE",
                        help="answer requests for PATH with the raw bytes of FILE")
    parser.add_argument("--chunk-size", type=int, default=0)
    parser.add_argument("--record", metavar="FILE", help="append each raw request to FILE")
    args = parser.parse_args(argv)
    script = {}
    for item in args.reply:
        path, _, name = item.partition("=")
        with open(name, "rb") as f:
            script[path] = Reply(f.read(), chunks=args.chunk_size or None)
    server = ScriptedHttpServer(script, port=args.port, record_file=args.record).start()
    print(f"PORT {server.port}", flush=True)
    try:
        time.sleep(min(args.serve_for, 3600.0))
    except KeyboardInterrupt:
        pass
    server.stop()


if __name__ == "__main__":
    main(sys.argv[1:])
