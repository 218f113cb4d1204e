"""test_ftp_probe_servers -- ftp links measured against vsftpd and pyftpdlib on port 21."""

import os
import unittest

from e2e_support import credit_note, crlf, mask_run_time, mask_stamps
from ftp_support import FtpServerTest, console

FILES = {
    "pub/big.bin": b"b" * 1234567,
    "pub/zero.bin": b"",
    "pub/small.txt": b"s" * 999,
    "pub/a b/c d.zip": b"c" * 20480,
    "Pub/Upper.ZIP": b"u" * 10240,
}


def field(size):
    return str(size).rjust(13) + " "


class FtpServersTest(FtpServerTest):

    def check_links_on(self, kind, host):
        def link(target):
            return b'<a href="' + target.encode("latin-1") + b'">MB?</a>'

        t = "ftp://" + host
        upper = "FTP://" + host.upper() + "/Pub/Upper.ZIP"
        injected = t + "/pub/x\rDELE /pub/big.bin"
        cases = [  # target, console after the target, log line after the stamp, page text
            (t + "/pub/big.bin", " 1234567 1.206 KB", field(1234567) + t + "/pub/big.bin (1.206 KB)",
             "1.206 KB"),
            (t + "/pub/zero.bin", " 0 0 Bytes", field(0) + t + "/pub/zero.bin (0 Bytes)",
             "0 Bytes"),
            (t + "/pub/small.txt", " 999 999 Bytes", field(999) + t + "/pub/small.txt (999 Bytes)",
             "999 Bytes"),
            (t + "/pub/a b/c d.zip", " 20480 20 KB", field(20480) + t + "/pub/a b/c d.zip (20 KB)",
             "20 KB"),
            (upper, " 10240 10 KB", field(10240) + upper + " (10 KB)", "10 KB"),
            (t + "/pub/missing.zip", "No access ", "    no access " + t + "/pub/missing.zip",
             None),
            (t, "No access ", "    no access " + t, None),
            (t + "/pub/", "No access ", "    no access " + t + "/pub/", None),
            (injected, "No access ", "    no access " + injected, None),
        ]
        server = self.server(kind, host, FILES)
        # A line with the placeholder in another letter case, among the others:
        # measured, left as it is, and its console line stays open.
        other_target = t + "/pub/small.txt"
        other_case = link(other_target).replace(b">MB?<", b">mb?<")
        page_in = [link(c[0]) for c in cases]
        page_in.insert(5, other_case)
        result = self.annotate([server], page_in)

        self.assertEqual(result.returncode, 0)
        lines = [target + text for target, text, _, _ in cases]
        lines[5] = other_target + lines[5]
        self.assertEqual(mask_run_time(result.stdout), console(*lines, links=len(page_in), other_case=1))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", *["D T" + log for _, _, log, _ in cases]))
        page_out = [link(target).replace(b"MB?", page.encode()) if page else link(target)
                    for target, _, _, page in cases]
        page_out.insert(5, other_case)
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         b"<p><mb>MB?</mb></p>\r\n" + b"".join(line + b"\r\n" for line in page_out)
                         + credit_note())
        self.assertEqual(self.read("SIZETAGS.FTP"),
                         crlf("anonymous", "anonymous@sizetags.example",
                              'dir "/pub/x\rDELE /pub/big.bin"', "quit"))
        # The command with a CR in it never reached the server.
        with open(self.server_log(server), "rb") as f:
            log = f.read()
        self.assertIn(b"LIST /pub/big.bin", log)
        self.assertNotIn(b"DELE", log)
        self.assertNotIn(b"LIST /pub/x", log)

    def server_log(self, server):
        name = "vsftpd.log" if server["kind"] == "vsftpd" else "pyftpdlib.out"
        return server["work"] + "/" + name

    def test_vsftpd(self):
        self.check_links_on("vsftpd", "ftp.example")

    def test_pyftpdlib(self):
        self.check_links_on("pyftpdlib", "py.example")

    def test_transcript_of_one_link(self):
        server = self.server("vsftpd", "ftp.example", {"dir/file.zip": b"z" * 1234567})
        result = self.annotate([server], [b'<a href=ftp://ftp.example/dir/file.zip>MB?</a>'])
        self.assertEqual(mask_run_time(result.stdout), console("ftp://ftp.example/dir/file.zip 1234567 1.206 KB"))
        self.assertEqual(self.read("SIZETAGS.FTP"),
                         crlf("anonymous", "anonymous@sizetags.example", 'dir "/dir/file.zip"',
                              "quit"))
        lines = self.read("SIZETAGS.TMP").split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        self.assertTrue(lines[0].startswith(b"220 "), lines)
        self.assertIn(b"230 Login successful.", lines)
        echo = lines.index(b'dir "/dir/file.zip"')
        listing = [line for line in lines[echo:] if line.endswith(b" file.zip")]
        self.assertEqual(len(listing), 1, lines)
        self.assertEqual(listing[0].split()[4], b"1234567")
        # The file is asked for and its transfer ended at the first reply:
        # vsftpd, which does not look for ABOR while it sends, ends it when the
        # data connection closes, and answers ABOR after it.
        retr = lines.index(b'retr "/dir/file.zip"')
        self.assertTrue(lines[retr + 1].startswith(b"150 Opening BINARY mode"), lines)
        self.assertIn(lines[retr + 2], (b"226 Transfer complete.",
                                        b"426 Failure writing network stream."))
        self.assertEqual(lines[retr + 3:], [b"quit", b"225 No transfer to ABOR.",
                                            b"221 Goodbye.", b""])
        self.assertNotIn(b"anonymous@sizetags.example", self.read("SIZETAGS.TMP"))

    def test_a_server_that_allows_two_sessions_per_address(self):
        # Six links, each sized: side by side no worse than one at a time,
        # also with more links to the server at once than it allows.
        files = {f"pub/f{n}.zip": b"f" * (3000 + n) for n in range(6)}
        for kind, host in (("vsftpd", "ftp.example"), ("pure-ftpd", "py.example")):
            server = self.server(kind, host, files, max_per_ip=2)
            lines = [f"<a href=ftp://{host}/pub/f{n}.zip>MB?</a>".encode() for n in range(6)]
            expected = console(*(f"ftp://{host}/pub/f{n}.zip {3000 + n} 3.00{n} Bytes"
                                 for n in range(6)))
            for env in ({}, {"SIZETAGS_PER_HOST": "6"}):
                with self.subTest(kind=kind, env=env):
                    result = self.annotate([server], lines, env=env)
                    self.assertEqual(mask_run_time(result.stdout), expected)

    def test_a_file_listed_but_not_handed_out_is_no_access(self):
        # Listed and sized, mode 0600: RETR is refused, so no visitor gets it.
        for kind, host in (("vsftpd", "ftp.example"), ("pure-ftpd", "py.example")):
            with self.subTest(kind=kind):
                server = self.server(kind, host, {"pub/secret.zip": b"s" * 5555,
                                                  "pub/open.zip": b"o" * 3000})
                os.chmod(os.path.join(server["root"], "pub", "secret.zip"), 0o600)
                lines = [f"<a href=ftp://{host}/pub/{name}.zip>MB?</a>".encode()
                         for name in ("secret", "open")]
                result = self.annotate([server], lines)
                self.assertEqual(mask_run_time(result.stdout), console(
                    f"ftp://{host}/pub/secret.zipNo access ",
                    f"ftp://{host}/pub/open.zip 3000 3.000 Bytes"))
                log = mask_stamps(self.read("SIZETAGS.LOG"))
                self.assertIn(f"D T    no access ftp://{host}/pub/secret.zip\r\n".encode(), log)
                # The transcript of the last link shows its transfer asked for
                # and ended at the first reply.
                transcript = self.read("SIZETAGS.TMP").split(b"\r\n")
                retr = transcript.index(b'retr "/pub/open.zip"')
                self.assertTrue(transcript[retr + 1].startswith(b"150 "), transcript)


if __name__ == "__main__":
    unittest.main()
