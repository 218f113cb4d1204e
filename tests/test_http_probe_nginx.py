"""test_http_probe_nginx -- sizetags measuring http and https links against nginx.

Runs inside a private network namespace (netns/run_in_netns with
netns/pagefetch.hosts); the certificate's test CA is trusted only through
SSL_CERT_FILE.
"""

import os
import shutil
import subprocess
import unittest

from e2e_support import WorkDirTest, annotate_links, crlf
from nginx_server import NginxServer

HOST = "www.test.example"
SIZES = {0: "0 Bytes", 1000: "1.000 Bytes", 10240: "10 KB", 123456: "121 KB",
         1234567: "1.206 KB"}
# Servers that limit requests by address answer past a small burst with 503
# (nginx's own choice) or 429, and name no wait.
LIMITED = ("limited503", "limited429")
LIMITED_LINKS = 8
LIMIT_ZONES = "".join(
    f"  limit_req_zone $binary_remote_addr zone={name}:1m rate=2r/s;\n" for name in LIMITED)
LIMIT_LOCATIONS = (
    "    location /limited503/ { limit_req zone=limited503 burst=2 nodelay; }\n"
    "    location /limited429/ { limit_req zone=limited429 burst=2 nodelay;"
    " limit_req_status 429; }\n")


class HttpProbeNginxTest(WorkDirTest):

    @classmethod
    def setUpClass(cls):
        files = {f"files/f{size}": b"s" * size for size in SIZES}
        files.update({f"{name}/f{n}": b"l" * (1000 + n) for name in LIMITED
                      for n in range(LIMITED_LINKS)})
        cls.server = NginxServer(
            HOST, files, "    location = /old { return 301 http://$host/files/f123456; }\n" +
            LIMIT_LOCATIONS, LIMIT_ZONES)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def annotate(self, urls):
        return annotate_links(self, urls, self.server.ca_file)

    def test_files_over_http_and_https(self):
        for scheme in ("http", "https"):
            with self.subTest(scheme=scheme):
                urls = [f"{scheme}://{HOST}/files/f{size}" for size in SIZES]
                console, log, page = self.annotate(urls)
                self.assertEqual(console, b"".join(
                    f"{url} {size} {text}\r\n".encode() for url, (size, text)
                    in zip(urls, SIZES.items())))
                self.assertEqual(log, b"".join(
                    f"D T{size:13d} {url} ({text})\r\n".encode() for url, (size, text)
                    in zip(urls, SIZES.items())))
                self.assertEqual(page, [f'<a href="{url}">{text}</a>'.encode()
                                        for url, text in zip(urls, SIZES.values())])

    def test_a_server_that_limits_requests_sizes_every_link(self):
        # 3 links pass at once; the others are asked again after a back-off,
        # side by side with fewer links to the server at once.
        for name in LIMITED:
            with self.subTest(limit=name):
                urls = [f"http://{HOST}/{name}/f{n}" for n in range(LIMITED_LINKS)]
                sizes = [1000 + n for n in range(LIMITED_LINKS)]
                console, _, page = self.annotate(urls)
                self.assertEqual(console, b"".join(
                    f"{url} {size} {size // 1000}.{size % 1000:03d} Bytes\r\n".encode()
                    for url, size in zip(urls, sizes)))
                self.assertEqual(page, [
                    f'<a href="{url}">{size // 1000}.{size % 1000:03d} Bytes</a>'.encode()
                    for url, size in zip(urls, sizes)])

    def test_relative_trust_paths(self):
        # Meant from the folder the run starts in, in both modes alike.
        url = f"https://{HOST}/files/f1000"
        subject_hash = subprocess.run(
            ["openssl", "x509", "-hash", "-noout", "-in", self.server.ca_file],
            capture_output=True, check=True, text=True).stdout.strip()
        trust = [("SSL_CERT_FILE", "ca.pem", "ca.pem"),
                 ("SSL_CERT_DIR", ".", f"{subject_hash}.0")]
        for variable, value, file_name in trust:
            with self.subTest(variable=variable):
                self.clear()
                shutil.copy(self.server.ca_file, self.path(file_name))
                self.write("p.htm", crlf("<mb>MB?</mb>", f'<a href="{url}">MB?</a>'))
                env = {k: v for k, v in os.environ.items()
                       if k not in ("SSL_CERT_FILE", "SSL_CERT_DIR")}
                console = self.sizetags("p.htm", env=dict(env, **{variable: value})).stdout
                self.assertIn(f"\r\n{url} 1000 1.000 Bytes\r\n".encode(), console)

    def test_redirection_missing_file_and_unknown_host(self):
        old = f"http://{HOST}/old"
        new = f"http://{HOST}/files/f123456"
        missing = f"https://{HOST}/files/none.zip"
        unknown = "http://nowhere.test.example/f.zip"
        console, log, page = self.annotate([old, missing, unknown])
        self.assertEqual(console, (
            f"{old} 1. redirection, new start with: {new}\r\n"
            " 123456 121 KB\r\n"
            f"{missing} not existent\r\n"
            f"{unknown}No connection to host available.\r\n"
            "Error: ResolveHost: 'nowhere.test.example'.\r\n"
            " not existent\r\n").encode())
        self.assertEqual(log, (
            f"D T       123456 {old} (121 KB)\r\n"
            f"{' ' * 20}Redirection! {new}\r\n"
            f"D T    Error 404 {missing}\r\n"
            f"D T not existent {unknown}\r\n"
            f"{' ' * 20}Reason: unknown host\r\n").encode())
        self.assertEqual(page, [f'<a href="{old}">121 KB</a>'.encode(),
                                f'<a href="{missing}">MB?</a>'.encode(),
                                f'<a href="{unknown}">MB?</a>'.encode()])


if __name__ == "__main__":
    unittest.main()
