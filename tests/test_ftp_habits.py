"""test_ftp_habits -- ftp servers with habits of their own (a lingering close, MS-DOS listings,
folders, symbolic links, escaped names, hostile sizes, text before the
greeting, IPv6): each link gets its true size or stays as it is."""

import sys
import unittest

from e2e_support import credit_note, crlf, mask_run_time, mask_stamps
from ftp_support import FtpServerTest, console


def link(link_target):
    return b"<a href=" + link_target.encode() + b">MB?</a>"


def measured(link_target, number, text):
    """Console line, log line and page text of a link measured at number bytes."""
    return (f"{link_target} {number} {text}",
            "D T" + str(number).rjust(13) + " " + f"{link_target} ({text})", text)


def no_access(link_target):
    return link_target + "No access ", "D T    no access " + link_target, None


class FtpHabitsTest(FtpServerTest):

    def check_links(self, servers, cases, measure=False):
        """cases: (link target, (console line, log line, page text or None))."""
        targets = [t for t, _ in cases]
        result = self.annotate(servers, [link(t) for t in targets], measure=measure)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(mask_run_time(result.stdout), console(*[c for _, (c, _, _) in cases]))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", *[log for _, (_, log, _) in cases]))
        page = [link(t).replace(b"MB?", text.encode()) if text else link(t)
                for t, (_, _, text) in cases]
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         crlf("<p><mb>MB?</mb></p>") + b"".join(line + b"\r\n" for line in page)
                         + credit_note())

    def test_a_server_that_lingers_before_its_final_reply_costs_no_wait(self):
        # The server holds 226 until the client closes the data connection,
        # for up to 10 s a link.
        targets = ["ftp://linger.example/pub/f.zip"] * 3
        self.check_links([self.scripted("linger.example", "linger")],
                         [(t, measured(t, 1234, "1.234 Bytes")) for t in targets], measure=True)
        sys.stderr.write(f"\n  three lingering links: {self.seconds:.2f} s, {self.peak_mib:.1f} MiB\n")
        self.assertIn(b"226 Done", self.read("SIZETAGS.TMP"))
        self.assertLess(self.seconds, 3.0)

    def test_listing_habits(self):
        h = "ftp://habits.example"
        cases = [
            (h + "/pub/f.zip", measured(h + "/pub/f.zip", 1234, "1.234 Bytes")),
            (h + "/pub/dos.zip", measured(h + "/pub/dos.zip", 123456, "121 KB")),
            (h + "/pub/dosdir", no_access(h + "/pub/dosdir")),
            (h + "/pub/sub", no_access(h + "/pub/sub")),
            (h + "/pub/latest.zip", measured(h + "/pub/latest.zip", 1234, "1.234 Bytes")),
            (h + "/pub/chain.zip", measured(h + "/pub/chain.zip", 1234, "1.234 Bytes")),
            (h + "/pub/up.zip", measured(h + "/pub/up.zip", 5678, "5.678 Bytes")),
            (h + "/pub/abs.zip", measured(h + "/pub/abs.zip", 5678, "5.678 Bytes")),
            (h + "/pub/loop.zip", no_access(h + "/pub/loop.zip")),
            (h + "/pub/file%20name.zip", measured(h + "/pub/file%20name.zip", 2048, "2.048 Bytes")),
            (h + "/pub/file%0D%0ADELE%20x", no_access(h + "/pub/file%0D%0ADELE%20x")),
            (h + "/pub/neg.zip", measured(h + "/pub/neg.zip", 0, "0 Bytes")),
            (h + "/pub/exp.zip", measured(h + "/pub/exp.zip", 0, "0 Bytes")),
            (h + "/pub/frac.zip", measured(h + "/pub/frac.zip", 0, "0 Bytes")),
        ]
        server = self.scripted("habits.example", "habits")
        self.check_links([server], cases)
        with open(server["work"] + "/commands.log", encoding="latin-1") as f:
            lists = [line for line in f.read().splitlines() if line.startswith("LIST ")]
        # Links are followed from their folder, a loop no further than five hops.
        self.assertIn("LIST /other/g.zip", lists)
        self.assertIn("LIST /pub/file name.zip", lists)
        self.assertEqual(lists.count("LIST /pub/loop.zip"), 6)
        self.assertFalse([line for line in lists if "DELE" in line], lists)

    def test_text_before_the_greeting_is_never_read_as_the_listing(self):
        t = "ftp://early.example/pub/f.zip"
        self.check_links([self.scripted("early.example", "before_greeting")],
                         [(t, measured(t, 1234, "1.234 Bytes"))])
        transcript = self.read("SIZETAGS.TMP").split(b"\r\n")
        self.assertEqual(transcript[0], b'| dir "/pub/f.zip"')
        self.assertTrue(transcript[1].startswith(b"| -rw-r--r--"), transcript)

    def test_ipv6_literals_names_and_a_refusing_first_address(self):
        cases = [
            "ftp://[::1]/pub/f.zip",
            "ftp://[::1]:2121/pub/f.zip",
            "ftp://v6.example/pub/f.zip",
            "ftp://fall.example/pub/f.zip",
        ]
        servers = [self.scripted("v6.example", "normal"),
                   self.scripted("v6port.example", "normal", port=2121),
                   self.scripted("fall.example", "normal")]
        self.check_links(servers, [(t, measured(t, 1234, "1.234 Bytes")) for t in cases])


if __name__ == "__main__":
    unittest.main()
