"""test_http_probe -- sizetags measuring http links through pagefetch and a scripted server."""

import unittest

from e2e_support import crlf, mask_stamps, split_closing
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

PLACEHOLDER_LINE = "<p><mb>MB?</mb></p>"
REFUSED = "Socket error. Connection to internet has a problem.\r\nError: 10061 Calling: connect()\r\n"


def response(status, *headers, body=b""):
    return crlf(status, *headers, "") + body


def head_and_get(head, get=None):
    """A script for /f: the HEAD answer, and the GET answer when there is one."""
    script = {("HEAD", "/f"): Reply(head)}
    if get is not None:
        script[("GET", "/f")] = Reply(get)
    return script


class HttpProbeTest(PagefetchTest):

    def annotate(self, link_lines, settings=None):
        """Runs sizetags on a page of the placeholder line and `link_lines`;
        gives the console after "Platzhalter:", the log lines after the header
        and the annotated lines after the placeholder line."""
        self.clear()
        self.write("p.htm", crlf(PLACEHOLDER_LINE, *link_lines))
        if settings is not None:
            self.write("SIZETAGS.FNT", settings)
        console = self.sizetags("p.htm").stdout
        console = console.split(b"Platzhalter: MB?\r\n", 1)[1]
        console, (_, sized, _) = split_closing(self, console)
        log = mask_stamps(self.read("SIZETAGS.LOG")).split(b"Datei: p.htm\r\n", 1)[1]
        page = self.read("SIZETAGS.OUT").split(b"\r\n")[1:1 + len(link_lines)]
        self.assertEqual(sized, sum(out != line.encode("latin-1")
                                    for out, line in zip(page, link_lines)))
        return console, log, page

    def test_outcomes(self):
        body = b"b" * 20000
        no_length_size = len(body)  # the body alone, never the header's bytes
        cases = [
            ("length, 200 OK", head_and_get(response("HTTP/1.0 200 OK", "Content-Length: 123456")),
             " 123456 121 KB\r\n", "       123456 {url} (121 KB)\r\n", "121 KB"),
            ("upper-case name", head_and_get(response("HTTP/1.1 200 OK", "CONTENT-LENGTH: 5000")),
             " 5000 5.000 Bytes\r\n", "         5000 {url} (5.000 Bytes)\r\n", "5.000 Bytes"),
            ("no blank after the colon",
             head_and_get(response("HTTP/1.1 200 OK", "Content-Length:5000")),
             " 5000 5.000 Bytes\r\n", "         5000 {url} (5.000 Bytes)\r\n", "5.000 Bytes"),
            ("a repeated length is one length",
             head_and_get(response("HTTP/1.0 200 OK", "Content-Length: 77", "Content-Length: 77")),
             " 77 77 Bytes\r\n", "           77 {url} (77 Bytes)\r\n", "77 Bytes"),
            ("two lengths that disagree are none: the download measures",
             head_and_get(response("HTTP/1.0 200 OK", "Content-Length: 1", "Content-Length: 77"),
                          response("HTTP/1.0 200 OK", "Content-Length: 1", "Content-Length: 77",
                                   body=b"x" * 40)),
             " 40 40 Bytes\r\n", "           40 {url} (*40 Bytes*)\r\n", "40 Bytes"),
            ("other reason text, with length",
             head_and_get(response("HTTP/1.0 200 Document follows", "Content-Length: 999")),
             " 999 999 Bytes\r\n", "          999 {url} (999 Bytes)\r\n", "999 Bytes"),
            ("no length, 200 OK: download, marked *",
             head_and_get(response("HTTP/1.0 200 OK"), response("HTTP/1.0 200 OK", body=body)),
             f" {no_length_size} 20 KB\r\n", f"        {no_length_size} {{url}} (*20 KB*)\r\n",
             "20 KB"),
            ("no length, other reason text: marked #",
             head_and_get(response("HTTP/1.0 200 Document follows"),
                          response("HTTP/1.0 200 OK", body=body)),
             f" {no_length_size} 20 KB\r\n", f"        {no_length_size} {{url}} (#20 KB#)\r\n",
             "20 KB"),
            ("a blank after OK is not 200 OK",
             head_and_get(response("HTTP/1.0 200 OK "), response("HTTP/1.0 200 OK", body=body)),
             f" {no_length_size} 20 KB\r\n", f"        {no_length_size} {{url}} (#20 KB#)\r\n",
             "20 KB"),
            ("no length in HEAD, the GET answer states one",
             head_and_get(response("HTTP/1.0 200 OK"),
                          response("HTTP/1.1 200 OK", "Content-Length: 5001", body=b"c" * 5001)),
             " 5001 5.001 Bytes\r\n", "         5001 {url} (*5.001 Bytes*)\r\n", "5.001 Bytes"),
            ("empty body, no length anywhere",
             head_and_get(response("HTTP/1.0 200 OK"), response("HTTP/1.0 200 OK")),
             " 0 0 Bytes\r\n", "            0 {url} (*0 Bytes*)\r\n", "0 Bytes"),
            ("404 with a length",
             head_and_get(response("HTTP/1.1 404 Not Found", "Content-Length: 120")),
             " not existent\r\n", "    Error 404 {url}\r\n", None),
            ("404 without a length", head_and_get(response("HTTP/1.1 404 Not Found")),
             " not found\r\n", "    not found {url}\r\n", None),
            ("403 with a length is no size",
             head_and_get(response("HTTP/1.1 403 Forbidden", "Content-Length: 300"),
                          response("HTTP/1.1 403 Forbidden", "Content-Length: 300")),
             " Error 403\r\n", "    Error 403 {url}\r\n", None),
            ("HEAD refused with 405, GET serves",
             head_and_get(response("HTTP/1.1 405 Method Not Allowed", "Content-Length: 50"),
                          response("HTTP/1.0 200 OK", body=body)),
             f" {no_length_size} 20 KB\r\n", f"        {no_length_size} {{url}} (#20 KB#)\r\n",
             "20 KB"),
            ("500 on both runs",
             head_and_get(response("HTTP/1.0 500 Internal Server Error", "Content-Length: 10"),
                          response("HTTP/1.0 500 Internal Server Error", "Content-Length: 10")),
             " Error 500\r\n", "    Error 500 {url}\r\n", None),
            ("a header line ending in 404 Not Found is no verdict",
             head_and_get(response("HTTP/1.0 500 Internal Server Error", "X-Note: 404 Not Found"),
                          response("HTTP/1.0 500 Internal Server Error", "X-Note: 404 Not Found")),
             " Error 500\r\n", "    Error 500 {url}\r\n", None),
        ]
        for label, script, console, log, size_text in cases:
            with self.subTest(label):
                server = self.serve(script)
                url = f"http://127.0.0.1:{server.port}/f"
                link = f'<li><a href="{url}">x</a> MB?</li>'
                got_console, got_log, page = self.annotate([link])
                self.assertEqual(got_console, (url + console).encode())
                self.assertEqual(got_log, ("D T" + log.format(url=url)).encode())
                expected = link if size_text is None else link.replace("MB?", size_text)
                self.assertEqual(page, [expected.encode()])
                # A sized link that was not redirected leaves an empty first answer.
                if size_text is None:
                    self.assertFalse(self.exists("pagefetch.original"))
                else:
                    self.assertEqual(self.read("pagefetch.original"), b"")

    def test_no_response_file(self):
        server = self.serve({})
        port = server.port
        server.stop()  # nothing listens there any more
        url = f"http://127.0.0.1:{port}/f"
        console, log, page = self.annotate([f'<a href="{url}">MB?</a>'])
        self.assertEqual(console, (url + REFUSED + " not existent\r\n").encode())
        self.assertEqual(log, (f"D T not existent {url}\r\n"
                               f"{' ' * 20}Reason: no connection (Connection refused)\r\n").encode())
        self.assertEqual(page, [f'<a href="{url}">MB?</a>'.encode()])
        self.assertEqual(self.read("pagefetch.dummy"), b"")

    def test_placeholder_in_another_case_is_measured_but_not_written(self):
        server = self.serve(head_and_get(response("HTTP/1.0 200 OK", "Content-Length: 123456")))
        url = f"http://127.0.0.1:{server.port}/f"
        console, log, page = self.annotate([f'<a href="{url}">mb?</a>'])
        # Its console line stays open; the count line starts on a line of its own.
        self.assertEqual(console, f"{url} 123456 \r\n".encode())
        self.assertEqual(log, b"")
        self.assertEqual(page, [f'<a href="{url}">mb?</a>'.encode()])

    def test_redirection_notices_from_the_first_response(self):
        server = self.serve({})
        base = f"http://127.0.0.1:{server.port}"
        server.set_reply(("HEAD", "/f"), Reply(response(
            "HTTP/1.0 302 Found", f"Location: {base}/g", "location: /elsewhere")))
        server.set_reply(("HEAD", "/g"), Reply(response("HTTP/1.0 200 OK", "Content-Length: 1000")))
        console, log, page = self.annotate([f'<a href="{base}/f">MB?</a>'])
        self.assertEqual(console, (f"{base}/f 1. redirection, new start with: {base}/g\r\n"
                                   " 1000 1.000 Bytes\r\n").encode())
        self.assertEqual(log, (f"D T         1000 {base}/f (1.000 Bytes)\r\n"
                               f"{' ' * 20}Redirection! {base}/g\r\n"
                               f"{' ' * 20}Redirection! /elsewhere\r\n").encode())
        self.assertEqual(page, [f'<a href="{base}/f">1.000 Bytes</a>'.encode()])

    def test_redirection_limit_is_an_error(self):
        server = self.serve({})
        url = f"http://127.0.0.1:{server.port}/loop"
        server.set_reply("/loop", Reply(response("HTTP/1.0 302 Found", f"Location: {url}",
                                                 "Content-Length: 0")))
        console, log, page = self.annotate([f'<a href="{url}">MB?</a>'])
        redirections = "".join(f" {n}. redirection, new start with: {url}\r\n" for n in range(1, 7))
        self.assertEqual(console, (url + redirections + "Too much (>5) redirections!\r\n\r\n"
                                   " Error 302\r\n").encode())
        self.assertEqual(log, f"D T    Error 302 {url}\r\n".encode())
        self.assertEqual(len(server.requests), 6)

    def test_settings_wrap_the_size_text(self):
        server = self.serve(head_and_get(response("HTTP/1.0 200 OK", "Content-Length: 10240")))
        link = f'<a href="http://127.0.0.1:{server.port}/f">MB?</a>'
        for settings, expected in [
                (None, "10 KB"),
                (b"<b>\r\n", "<b>10 KB"),
                (b" [ \n ] \nignored\n", " [ 10 KB ] "),
        ]:
            with self.subTest(settings=settings):
                _, _, page = self.annotate([link], settings)
                self.assertEqual(page, [link.replace("MB?", expected).encode()])

    def test_link_target_reaches_the_fetcher_byte_for_byte(self):
        server = self.serve({})
        path = "/a&b;c%20d'e$(x)"
        server.set_reply(("HEAD", path), Reply(response("HTTP/1.0 200 OK", "Content-Length: 5")))
        url = f"http://127.0.0.1:{server.port}{path}"
        _, log, _ = self.annotate([f'<a href="{url}">MB?</a>'])
        self.assertEqual(log, f"D T            5 {url} (5 Bytes)\r\n".encode())
        self.assertEqual([r.path for r in server.requests], [path])
        self.assertFalse(self.exists("x"))

    def test_page_forms_of_links(self):
        """The console and the log show the target as the page writes it; the
        request line carries it with references decoded and no fragment."""
        cases = [
            ("fragment", '<a href="{base}/f.bin#top">MB?</a>', "{base}/f.bin#top", "/f.bin"),
            ("character references", '<a href="{base}/dl.cgi?id=5&amp;lang=de&#38;x=&#x41;">MB?</a>',
             "{base}/dl.cgi?id=5&amp;lang=de&#38;x=&#x41;", "/dl.cgi?id=5&lang=de&x=A"),
            ("single quotes", "<a href='{base}/s.zip'>MB?</a>", "{base}/s.zip", "/s.zip"),
            ("blanks around = and in the value", '<a href = " {base}/b.zip\t">MB?</a>',
             "{base}/b.zip", "/b.zip"),
            ("tab before href", '<a\thref="{base}/t.zip">MB?</a>', "{base}/t.zip", "/t.zip"),
            ("unquoted, ended by a tab", "<a href={base}/u.zip\ttitle=x>MB?</a>", "{base}/u.zip",
             "/u.zip"),
            ("download link after a relative one",
             '<td><a href="notes.html">Notes</a></td><td><a href="{base}/r.zip">r.zip</a> MB?</td>',
             "{base}/r.zip", "/r.zip"),
        ]
        for label, line, shown, path in cases:
            with self.subTest(label):
                server = self.serve({("HEAD", path): Reply(response(
                    "HTTP/1.0 200 OK", "Content-Length: 1000"))})
                base = f"http://127.0.0.1:{server.port}"
                line, shown = line.format(base=base), shown.format(base=base)
                console, log, page = self.annotate([line])
                self.assertEqual(console, f"{shown} 1000 1.000 Bytes\r\n".encode())
                self.assertEqual(log, f"D T         1000 {shown} (1.000 Bytes)\r\n".encode())
                self.assertEqual(page, [line.replace("MB?", "1.000 Bytes").encode()])
                self.assertEqual([r.raw.split(b"\r\n")[0] for r in server.requests],
                                 [f"HEAD {path} HTTP/1.0".encode()])

    def test_line_of_relative_links_stays_silent(self):
        server = self.serve({})
        line = '<td><a href="notes.html">Notes</a></td><td><a href=\'f.zip#x\'>MB?</a></td>'
        console, log, page = self.annotate([line])
        self.assertEqual((console, log, page), (b"", b"", [line.encode()]))
        self.assertEqual(server.requests, [])

    def test_stated_lengths(self):
        """A length that is not a plain whole number is no length: the download
        run measures instead (marked *), and no such number reaches the page."""
        body = b"d" * 200000
        for value, size_text, downloaded in [
                ("1e999", "195 KB", True), ("1e308", "195 KB", True), ("1e-5", "195 KB", True),
                ("12.7", "195 KB", True), ("-5", "195 KB", True), ("-0", "195 KB", True),
                ("0x10", "195 KB", True), ("", "195 KB", True),
                ("9007199254740992", "195 KB", True),
                ("123456", "121 KB", False), (" 5000\t", "5.000 Bytes", False),
                ("0042", "42 Bytes", False),
                # A HEAD length of 0 is checked by the download, which here has more.
                ("0", "195 KB", True),
                ("9007199254740991", "8.192 TB", False),
        ]:
            with self.subTest(value=value):
                server = self.serve(head_and_get(
                    response("HTTP/1.0 200 OK", "Content-Length:" + value),
                    response("HTTP/1.0 200 OK", body=body)))
                url = f"http://127.0.0.1:{server.port}/f"
                link = f'<a href="{url}">MB?</a>'
                console, log, page = self.annotate([link])
                self.assertEqual(page, [link.replace("MB?", size_text).encode()])
                marker = "*" if downloaded else ""
                self.assertTrue(log.endswith(f" {url} ({marker}{size_text}{marker})\r\n".encode()),
                                log)
                self.assertEqual([r.method for r in server.requests],
                                 ["HEAD", "GET"] if downloaded else ["HEAD"])
                self.assertNotIn(b"e+", console)
                self.assertNotIn(b"inf", console)


if __name__ == "__main__":
    unittest.main()
