"""test_scripted_http_server -- the scripted test server itself.

Scripts per path and method, sequences, recording, and its use as a script."""

import os
import socket
import subprocess
import sys
import unittest

from scripted_http_server import Reply, ScriptedHttpServer


def exchange(port, raw: bytes) -> bytes:
    """Sends `raw` and reads until the server closes (bounded by a timeout)."""
    with socket.create_connection(("127.0.0.1", port), timeout=5) as connection:
        connection.sendall(raw)
        answer = b""
        for _ in range(10000):
            got = connection.recv(65536)
            if not got:
                break
            answer += got
        return answer


def get(method, path):
    return f"{method} {path} HTTP/1.0\r\nHost: x\r\n\r\n".encode()


class ScriptedServerTest(unittest.TestCase):

    def test_replies_by_method_path_and_sequence(self):
        script = {
            ("HEAD", "/f"): Reply(b"head answer"),
            "/f": Reply(b"any other method"),
            "/seq": [Reply(b"first"), Reply(b"second")],
        }
        with ScriptedHttpServer(script) as server:
            answers = [exchange(server.port, get(m, p)) for m, p in [
                ("HEAD", "/f"), ("GET", "/f"), ("GET", "/seq"), ("GET", "/seq"),
                ("GET", "/seq"), ("GET", "/none")]]
            self.assertEqual(answers[:5], [b"head answer", b"any other method", b"first",
                                           b"second", b"second"])
            self.assertTrue(answers[5].startswith(b"HTTP/1.0 404 "))
            self.assertEqual(server.requests[0].raw, get("HEAD", "/f"))
            self.assertEqual([(r.method, r.path) for r in server.requests][-1], ("GET", "/none"))

    def test_chunks_arrive_separately(self):
        with ScriptedHttpServer({"/c": Reply(b"abcdefgh", chunks=[3, 2], chunk_delay=0.1)}) \
                as server:
            with socket.create_connection(("127.0.0.1", server.port), timeout=5) as connection:
                connection.sendall(get("GET", "/c"))
                pieces = [connection.recv(100) for _ in range(5)]
            self.assertEqual(pieces, [b"abc", b"de", b"fg", b"h", b""])

    def test_reset_ends_the_connection_abruptly(self):
        with ScriptedHttpServer({"/r": Reply(b"x" * 100, reset_after=10)}) as server:
            with self.assertRaises(ConnectionResetError):
                exchange(server.port, get("GET", "/r"))

    def test_as_a_script(self):
        here = os.path.dirname(os.path.abspath(__file__))
        reply = os.path.join(here, "scripted_http_server.py")
        process = subprocess.Popen(
            [sys.executable, reply, "--serve-for", "20", "--reply", f"/own={reply}"],
            stdout=subprocess.PIPE)
        try:
            port = int(process.stdout.readline().split()[1])
            with open(reply, "rb") as f:
                self.assertEqual(exchange(port, get("GET", "/own")), f.read())
        finally:
            process.kill()
            process.communicate()


if __name__ == "__main__":
    unittest.main()
