"""real_server_probe -- the cases sizetags is measured on against every real
web server (see web_server_tree), shared by one test module per server.

Runs inside a private network namespace (netns/run_in_netns with
netns/pagefetch.hosts); the certificate's test CA is trusted only through
SSL_CERT_FILE.
"""


from e2e_support import annotate_links
from web_server_tree import CGI_BODY_SIZE, FILES, HOST, OTHER, V6_HOST

SIZE_TEXTS = {0: "0 Bytes", 1: "1 Bytes", 777: "777 Bytes", 1023: "1.023 Bytes",
              1024: "1.024 Bytes", 4000: "4.000 Bytes", 4001: "4.001 Bytes",
              4020: "4.020 Bytes", 4200: "4.200 Bytes", 4220: "4.220 Bytes",
              CGI_BODY_SIZE: "5.001 Bytes", 123456: "121 KB", 3 * 1024 ** 3: "3.072 MB"}


class RealServerProbeCases:
    """Mixed into a WorkDirTest; `server_class` starts the server,
    `head_without_length` names the files whose HEAD answer has no length on
    that server and `scripts_without_length` tells whether it drops a
    script's own length (either is measured by the download run, marked "*")."""

    server_class = None
    head_without_length = frozenset()
    scripts_without_length = False

    @classmethod
    def setUpClass(cls):
        cls.server = cls.server_class()
        cls.tree = cls.server.tree

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def annotate(self, urls):
        return annotate_links(self, urls, self.tree.ca_file)

    def check(self, cases):
        """`cases`: link, the Location values followed, size, marker. One page
        holds every link; console, log and page are compared whole."""
        console, log, page = self.annotate([url for url, *_ in cases])
        want_console, want_log, want_page = b"", b"", []
        for url, locations, size, marker in cases:
            text = SIZE_TEXTS[size]
            followed = "".join(f" {n}. redirection, new start with: {location}\r\n"
                               for n, location in enumerate(locations, 1))
            # a download run follows the redirections once more
            runs = 2 if marker else 1
            want_console += f"{url}{followed * runs} {size} {text}\r\n".encode()
            want_log += f"D T{size:13d} {url} ({marker}{text}{marker})\r\n".encode()
            if locations:
                want_log += f"{' ' * 20}Redirection! {locations[0]}\r\n".encode()
            want_page.append(f'<a href="{url}">{text}</a>'.encode())
        self.assertEqual(console, want_console)
        self.assertEqual(log, want_log)
        self.assertEqual(page, want_page)

    def test_file_sizes_over_http_and_https(self):
        for scheme, port in (("http", self.tree.port), ("https", self.tree.tls_port)):
            with self.subTest(scheme=scheme):
                self.check([(f"{scheme}://{HOST}:{port}/{path}", [], size,
                             "*" if path in self.head_without_length else "")
                            for path, size in FILES.items()])

    def test_ipv6_literal_and_a_name_with_only_an_ipv6_address(self):
        path = "files/f123456"
        self.check([(f"http://[::1]:{self.tree.port}/{path}", [], 123456, ""),
                    (f"http://{V6_HOST}:{self.tree.port}/{path}", [], 123456, "")])

    def test_scripts_without_a_length_or_refusing_head(self):
        base = f"http://{HOST}:{self.tree.port}/cgi"
        self.check([(f"{base}/nolength.cgi", [], CGI_BODY_SIZE, "*"),
                    (f"{base}/nohead.cgi", [], 777, "#")])

    def test_redirections_of_every_kind_across_hosts(self):
        base = f"http://{HOST}:{self.tree.port}"
        self.check([(base + path, [location], 1024, "")
                    for path, _, location in self.tree.redirections()
                    if path != "/to-https"])

    def test_relative_redirections_and_http_to_https(self):
        http = f"http://{HOST}:{self.tree.port}"
        https = f"https://{HOST}:{self.tree.tls_port}"
        moved = self.tree.relative_locations()
        to_https = [location for path, _, location in self.tree.redirections()
                    if path == "/to-https"]
        where = "*" if self.scripts_without_length else ""
        self.check([
            (f"{http}/d/up.cgi", [moved["up"]], 1023, ""),
            (f"{http}/d/absolute-path.cgi", [moved["absolute-path"]], 4000, where),
            (f"{https}/d/absolute-path.cgi", [moved["absolute-path"]], 4200, where),
            (f"{http}/d/scheme-relative.cgi", [moved["scheme-relative"]], 4020, where),
            (f"{http}/d/same-folder.cgi", [moved["same-folder"], moved["where-link"]], 4001,
             where),
            # relative to the https page on the other host, not to the link
            (f"{http}/to-https", to_https + [moved["absolute-path"]], 4220, where),
        ])
