"""test_ftp_probe_failures -- ftp links that give no size: each problem class a real peer causes."""

import unittest

from e2e_support import credit_note, crlf, mask_run_time, mask_stamps
from ftp_support import FtpServerTest, console


class FtpFailuresTest(FtpServerTest):

    def test_problem_classes(self):
        servers = [self.server("vsftpd", "refuse.example", anonymous=False),
                   self.server("pyftpdlib", "pyrefuse.example", anonymous=False)]
        cases = [  # target, console after the target, log lines after the stamp
            ("ftp://closed.example/f.zip", "FTP without connection ",
             ["  No Connect ftp://closed.example/f.zip"]),
            ("ftp://nowhere.example/f.zip", "Unkown host ",
             [" Unknown host ftp://nowhere.example/f.zip"]),
            ("ftp://refuse.example/f.zip", "FTP too busy ",
             ["     FTP busy ftp://refuse.example/f.zip"]),
            ("ftp://pyrefuse.example/f.zip", "FTP too busy ",
             ["     FTP busy ftp://pyrefuse.example/f.zip"]),
            ("ftp://user@refuse.example/f.zip", "Unkown host ",
             [" Unknown host ftp://user@refuse.example/f.zip"]),
        ]
        links = [b'<a href="' + c[0].encode() + b'">MB?</a>' for c in cases]
        result = self.annotate(servers, links)

        self.assertEqual(result.returncode, 0)
        self.assertEqual(mask_run_time(result.stdout), console(*[target + text for target, text, _ in cases]))
        log_lines = []
        for _, _, lines in cases:
            log_lines += ["D T" + lines[0]] + lines[1:]
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", *log_lines))
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         crlf("<p><mb>MB?</mb></p>", *[l.decode() for l in links]) + credit_note())

    def test_a_silent_server_is_an_ftp_problem_with_the_transcript_in_the_log(self):
        result = self.annotate([self.server("silent", "silent.example")],
                               [b"<a href=ftp://silent.example/f.zip>MB?</a>"],
                               env={"SIZETAGS_FTP_IDLE_TIMEOUT_MS": "1500"})
        self.assertEqual(mask_run_time(result.stdout), console("ftp://silent.example/f.zip" + "FTP problem "))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", "D T  FTP problem ftp://silent.example/f.zip",
                              "FTP Problem session log:",
                              "Keine Antwort seit 1500 Millisekunden, Abbruch."))
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         crlf("<p><mb>MB?</mb></p>", "<a href=ftp://silent.example/f.zip>MB?</a>")
                         + credit_note())

    def test_a_full_server_is_an_ftp_problem_with_its_reply_in_the_log(self):
        result = self.annotate([self.server("vsftpd", "full.example", full=True)],
                               [b"<a href=ftp://full.example/f.zip>MB?</a>"])
        self.assertEqual(mask_run_time(result.stdout), console("ftp://full.example/f.zip" + "FTP problem "))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", "D T  FTP problem ftp://full.example/f.zip",
                              "FTP Problem session log:",
                              "421 There are too many connections from your internet address."))

    def test_a_host_with_a_port_is_handed_to_the_client(self):
        server = self.server("vsftpd", "ftp.example", {"f.zip": b"f" * 100})
        result = self.annotate([server], [b"<a href=ftp://ftp.example:21/f.zip>MB?</a>"])
        self.assertEqual(mask_run_time(result.stdout),
                         console("ftp://ftp.example:21/f.zip 100 100 Bytes"))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm",
                              "D T          100 ftp://ftp.example:21/f.zip (100 Bytes)"))
        self.assertEqual(self.read("SIZETAGS.FTP"),
                         crlf("anonymous", "anonymous@sizetags.example", 'dir "/f.zip"', "quit"))

    def test_a_host_with_a_user_part_is_not_handed_to_the_client(self):
        server = self.server("vsftpd", "ftp.example", {"f.zip": b"f" * 100})
        result = self.annotate([server], [b"<a href=ftp://joe@ftp.example:21/f.zip>MB?</a>"])
        self.assertEqual(mask_run_time(result.stdout),
                         console("ftp://joe@ftp.example:21/f.zip" + "Unkown host "))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm",
                              "D T Unknown host ftp://joe@ftp.example:21/f.zip"))
        self.assertFalse(self.exists("SIZETAGS.TMP"))

if __name__ == "__main__":
    unittest.main()
