"""test_pagefetch_redirects -- pagefetch's result files after redirections."""

import unittest

from e2e_support import crlf
from pagefetch_support import PagefetchTest, banner, request, unused_port
from scripted_http_server import Reply

MODIFIED = b"Last-Modified: Tue, 31 Oct 2006 10:15:00 GMT\r\n"


def moved(location: str, extra=b"") -> bytes:
    return (b"HTTP/1.0 302 Found\r\n" + extra + b"Location: " + location.encode("latin-1")
            + b"\r\n\r\nmoved body")


class ResultFilesTest(PagefetchTest):

    def test_head_without_redirection(self):
        response = b"HTTP/1.0 200 OK\r\nContent-Length: 1234\r\n" + MODIFIED + b"\r\n"
        server = self.serve({"/file.zip": Reply(response)})
        self.write("pagefetch.redirected", b"stale\r\n")
        self.write("pagefetch.modified", b"stale\r\n")
        result = self.pagefetch("-head", f"===http://127.0.0.1:{server.port}/file.zip")
        self.assertEqual((result.returncode, result.stdout), (0, b""))
        self.assertEqual(self.read("pagefetch.dummy"), response)
        self.assertEqual(self.read("pagefetch.out"), b"")
        self.assertEqual(self.read("pagefetch.modified"), b"31 Oct 2006 10:15:00 GMT\r\n")
        self.assertFalse(self.exists("pagefetch.redirected"))
        self.assertFalse(self.exists("pagefetch.original"))

    def test_chains_of_one_and_two_redirections(self):
        last = b"HTTP/1.0 200 OK\r\n" + MODIFIED + b"\r\nthe body"
        server = self.serve({})
        base = f"http://127.0.0.1:{server.port}"
        server.set_reply("/one", Reply(moved(f"{base}/dir/two", MODIFIED)))
        # a relative value is resolved against the URL whose response carried it
        server.set_reply("/dir/two", Reply(moved("three")))
        server.set_reply("/dir/three", Reply(last))
        server.set_reply("/lower", Reply(b"HTTP/1.0 301 x\r\nlocation:/three\r\n\r\n"))
        server.set_reply("/three", Reply(last))
        cases = [
            # start, first response, Location value of the last redirection,
            # redirection lines, paths requested
            ("one", moved(f"{base}/dir/two", MODIFIED), "three",
             [f" 1. redirection, new start with: {base}/dir/two",
              " 2. redirection, new start with: three"], ["/one", "/dir/two", "/dir/three"]),
            ("dir/two", moved("three"), "three", [" 1. redirection, new start with: three"],
             ["/dir/two", "/dir/three"]),
            ("lower", b"HTTP/1.0 301 x\r\nlocation:/three\r\n\r\n", "/three",
             [" 1. redirection, new start with: /three"], ["/lower", "/three"]),
        ]
        for start, first, location, lines, paths in cases:
            with self.subTest(start=start):
                self.clear()
                before = len(server.requests)
                result = self.pagefetch(f"==={base}/{start}")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, crlf(*lines))
                self.assertEqual([r.path for r in server.requests[before:]], paths)
                self.assertEqual(self.read("pagefetch.original"), first)
                self.assertEqual(self.read("pagefetch.dummy"), last)
                self.assertEqual(self.read("pagefetch.out"), b"the body")
                self.assertEqual(self.read("pagefetch.redirected"),
                                 location.encode("latin-1") + b"\r\n")
                self.assertEqual(self.read("pagefetch.modified"), b"31 Oct 2006 10:15:00 GMT\r\n")

    def test_sixth_location_ends_the_run(self):
        server = self.serve({})
        responses = [moved(f"/r{n + 1}", b"X-Step: %d\r\n" % n) for n in range(7)]
        for n, response in enumerate(responses):
            server.set_reply(f"/r{n}", Reply(response))
        self.write("pagefetch.redirected", b"stale\r\n")
        result = self.pagefetch(f"===127.0.0.1:{server.port}/r0", "target.bin")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, crlf(*[
            f" {n}. redirection, new start with: /r{n}" for n in range(1, 7)],
            "Too much (>5) redirections!", ""))
        self.assertEqual([r.path for r in server.requests], [f"/r{n}" for n in range(6)])
        self.assertEqual(self.read("pagefetch.original"), responses[0])
        self.assertEqual(self.read("pagefetch.dummy"), responses[5])
        self.assertEqual(self.read("target.bin"), b"")
        self.assertEqual(self.read("pagefetch.redirected"), b"stale\r\n")
        self.assertFalse(self.exists("pagefetch.modified"))

    def test_stale_redirection_file_deleted_quiet_kept_loud(self):
        server = self.serve({"/ok": Reply(b"HTTP/1.0 200 OK\r\n\r\nok")})
        for argument, kept in (("127.0.0.1:%d/ok", True), ("===127.0.0.1:%d/ok", False)):
            with self.subTest(argument=argument):
                self.write("pagefetch.redirected", b"stale\r\n")
                result = self.pagefetch(argument % server.port)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(self.exists("pagefetch.redirected"), kept)
                self.assertEqual(self.read("pagefetch.out"), b"ok")

    def test_location_never_names_the_target_file(self):
        server = self.serve({"/a": Reply(moved("/new dir/x\x01y.txt other.name")),
                             "/new%20dir/x%01y.txt%20other.name": Reply(b"HTTP/1.0 200 OK\r\n\r\nz")})
        host = f"127.0.0.1:{server.port}"
        result = self.pagefetch(f"==={host}/a", "mine.txt")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(server.requests[1].raw,
                         request("GET", host, "new%20dir/x%01y.txt%20other.name"))
        self.assertEqual(self.read("mine.txt"), b"z")
        self.assertFalse(self.exists("other.name"))

    def test_failed_connect_after_a_redirection_leaves_the_files(self):
        first = moved(f"http://127.0.0.1:{unused_port()}/gone")
        server = self.serve({"/a": Reply(first)})
        result = self.pagefetch(f"===127.0.0.1:{server.port}/a")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith(crlf("Error: 10061 Calling: connect()")))
        self.assertEqual(self.read("pagefetch.original"), first)
        self.assertEqual(self.read("pagefetch.dummy"), first)
        self.assertFalse(self.exists("pagefetch.redirected"))

    def test_loud_run_shows_every_fetch(self):
        server = self.serve({"/a": Reply(moved("/b")), "/b": Reply(b"HTTP/1.0 200 OK\r\n\r\n")})
        result = self.pagefetch(f"127.0.0.1:{server.port}/a")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout.count(banner()), 2)
        self.assertIn(b"Location: /b\r 1. redirection, new start with: /b\r\n" + banner()
                      + crlf(f"Command log: 127.0.0.1:{server.port}/a",
                             f"Command: 127.0.0.1:{server.port}/b pagefetch.out"),
                      result.stdout)


if __name__ == "__main__":
    unittest.main()
