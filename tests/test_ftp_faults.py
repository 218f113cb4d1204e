"""test_ftp_faults -- ftp servers that stall, hang up, point elsewhere, send without end.

Every link ends in a problem class or a size, in bounded time and memory."""

import os
import sys
import unittest

from e2e_support import credit_note, crlf, mask_run_time, mask_stamps
from ftp_support import FtpServerTest, console

SANITIZED = os.environ.get("SANITIZED") == "1"
MIB = 1024 * 1024

FILE_START = b"-rw-r--r--    1 ftp      ftp          1234 Dec 20 12:00"
GOOD = "ftp://good.example/pub/f.zip"
GOOD_CONSOLE = GOOD + " 1234 1.234 Bytes"
GOOD_LOG = "D T" + "1234".rjust(13) + " " + GOOD + " (1.234 Bytes)"


def target(host):
    return f"ftp://{host}/pub/f.zip"


def link(link_target):
    return b"<a href=" + link_target.encode() + b">MB?</a>"


class FtpFaultsTest(FtpServerTest):

    def annotate_links(self, servers, targets, env=None, measure=False):
        result = self.annotate(servers, [link(t) for t in targets], env=env, measure=measure)
        self.assertEqual(result.returncode, 0)
        return result

    def check_run(self, result, console_lines, log_lines, measured):
        """Console and log as given; the page gets a size on the measured targets only,
        and the input page stays as it was."""
        page_in = b"<p><mb>MB?</mb></p>\n" + b"".join(link(t) + b"\n" for t, _ in measured)
        self.assertEqual(self.read("p.htm"), page_in)
        self.assertEqual(self.read("p.htm.bytes"), page_in)
        self.assertEqual(mask_run_time(result.stdout), console(*console_lines))
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: p.htm", *log_lines))
        page = [link(t).replace(b"MB?", size.encode()) for t, size in measured]
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         crlf("<p><mb>MB?</mb></p>") + b"".join(line + b"\r\n" for line in page)
                         + credit_note())

    def transcript_lines(self):
        return self.read("SIZETAGS.TMP").split(b"\r\n")

    def work_log(self, server, name):
        with open(os.path.join(server["work"], name)) as f:
            return f.read().splitlines()

    def report(self, case):
        sys.stderr.write(f"\n  {case}: peak {self.peak_mib:.1f} MiB, {self.seconds:.2f} s\n")

    def test_a_server_that_stalls_after_login_is_left_after_the_idle_limit(self):
        stall = self.scripted("stall.example", "stall_after_login")
        result = self.annotate_links([stall, self.scripted("good.example", "normal")],
                                     [target("stall.example"), GOOD],
                                     env={"SIZETAGS_FTP_IDLE_TIMEOUT_MS": "2000"}, measure=True)
        self.report("stall after login, idle limit 2000 ms")
        self.check_run(result, [target("stall.example") + "No access ", GOOD_CONSOLE],
                       ["D T    no access " + target("stall.example"), GOOD_LOG],
                       [(target("stall.example"), "MB?"), (GOOD, "1.234 Bytes")])
        # The client asked for a data port once, was never answered, and gave up.
        self.assertEqual(self.work_log(stall, "commands.log"),
                         ["USER anonymous", "PASS anonymous@sizetags.example", "EPSV"])
        self.assertLess(self.seconds, 10)

    def test_a_server_that_closes_the_control_connection_mid_reply(self):
        cut, late = target("cut.example"), target("cutlate.example")
        servers = [self.scripted("cut.example", "close_mid_login"),
                   self.scripted("cutlate.example", "close_mid_final"),
                   self.scripted("good.example", "normal")]
        result = self.annotate_links(servers, [cut, late, GOOD])
        # Cut in the login reply: no size and nothing recognised, so the
        # transcript goes into the log. Cut after the listing: it had the size.
        self.check_run(result, [cut + "FTP problem ", late + " 1234 1.234 Bytes", GOOD_CONSOLE],
                       ["D T  FTP problem " + cut, "FTP Problem session log:", "220 scripted",
                        "331 Password please", "230-Welcome", "230-and mo",
                        "Verbindung vom Server beendet.",
                        "D T" + "1234".rjust(13) + " " + late + " (1.234 Bytes)", GOOD_LOG],
                       [(cut, "MB?"), (late, "1.234 Bytes"), (GOOD, "1.234 Bytes")])

    def test_a_passive_reply_naming_another_address_is_not_followed(self):
        pasv = self.scripted("pasv.example", "pasv_elsewhere")
        result = self.annotate_links([pasv], [target("pasv.example")])
        self.check_run(result, [target("pasv.example") + " 1234 1.234 Bytes"],
                       ["D T" + "1234".rjust(13) + " " + target("pasv.example") + " (1.234 Bytes)"],
                       [(target("pasv.example"), "1.234 Bytes")])
        # The file's own data connection goes to the control peer as well.
        self.assertEqual(self.work_log(pasv, "commands.log"),
                         ["USER anonymous", "PASS anonymous@sizetags.example", "EPSV", "PASV",
                          "LIST /pub/f.zip", "EPSV", "PASV", "RETR /pub/f.zip", "ABOR", "QUIT"])
        # Each trap at 127.0.0.9 (one per PASV) recorded the server's own
        # check and nothing else.
        trap = self.work_log(pasv, "trap.log")
        self.assertEqual(len(trap), 2 * 2, trap)
        for listening, connection in zip(trap[::2], trap[1::2]):
            self.assertTrue(listening.startswith("listening on 127.0.0.9:"), trap)
            self.assertTrue(connection.startswith("connection from "), trap)

    def test_a_listing_of_100000_lines(self):
        result = self.annotate_links([self.scripted("long.example", "long_listing")],
                                     [target("long.example")], measure=True)
        self.report("listing of 100,000 lines")
        self.check_run(result, [target("long.example") + " 1234 1.234 Bytes"],
                       ["D T" + "1234".rjust(13) + " " + target("long.example") + " (1.234 Bytes)"],
                       [(target("long.example"), "1.234 Bytes")])
        lines = self.transcript_lines()
        self.assertEqual(sum(1 for line in lines if line.endswith(b" other.bin")), 99_999)
        self.assertTrue(lines[lines.index(b"226 Done") - 1].endswith(b" f.zip"))
        self.assertLess(self.seconds, 60)
        if not SANITIZED:
            self.assertLess(self.peak_mib, 64)

    def test_a_listing_line_of_60_mib_is_read_in_bounded_memory(self):
        cases = [  # host, behaviour, console text, log lines
            ("long.example", "long_listing_line", " 1234 1.234 Bytes",
             ["D T" + "1234".rjust(13) + " " + target("long.example") + " (1.234 Bytes)"]),
            ("longline.example", "long_foreign_line", "FTP problem ",
             ["D T  FTP problem " + target("longline.example")]),
        ]
        for host, behaviour, text, log in cases:
            with self.subTest(behaviour):
                self.clear()
                result = self.annotate_links([self.scripted(host, behaviour)], [target(host)],
                                             measure=True)
                self.report(behaviour)
                self.assertEqual(mask_run_time(result.stdout), console(target(host) + text))
                # The line keeps its start and end and loses its middle on
                # the way, in the reading and in the log.
                log_file = mask_stamps(self.read("SIZETAGS.LOG"))
                self.assertTrue(log_file.startswith(crlf("=====", "Datei: p.htm", *log)))
                self.assertLess(len(log_file), 2 * MIB)
                self.assertGreater(os.path.getsize(self.path("SIZETAGS.TMP")), 60 * MIB)
                if not SANITIZED:
                    self.assertLess(self.peak_mib, 64)
        self.assertTrue(b"\r\n" + FILE_START + b" xxx" in log_file)
        self.assertTrue(b"xxx other\r\n226 Done\r\n" in log_file)

    def check_cut_by_a_limit(self, host, behaviour, env, console_text, log_lines, last_line,
                             transcript_at_most):
        """One link to a server that never stops, ended by the limit set in env."""
        result = self.annotate_links([self.scripted(host, behaviour)], [target(host)], env=env,
                                     measure=True)
        self.report(f"{behaviour} with {env or 'the built-in limits'}")
        if log_lines is not None:
            self.check_run(result, [target(host) + console_text], log_lines,
                           [(target(host), "MB?")])
        else:
            self.assertEqual(mask_run_time(result.stdout), console(target(host) + console_text))
        self.assertEqual(self.transcript_lines()[-2:], [last_line.encode(), b""])
        self.assertLessEqual(os.path.getsize(self.path("SIZETAGS.TMP")), transcript_at_most)
        self.assertLess(self.seconds, 60)
        if not SANITIZED:
            self.assertLess(self.peak_mib, 64)

    def test_shortened_limits_end_servers_that_never_stop(self):
        cases = [  # host, behaviour, env, console text, log after the first line, last line
            ("endless.example", "endless_listing",
             {"SIZETAGS_FTP_TRANSCRIPT_LIMIT_BYTES": "1000000"}, "No access ", [],
             "Mitschrift hat 1000000 Bytes erreicht, Abbruch."),
            ("longline.example", "endless_reply_line",
             {"SIZETAGS_FTP_REPLY_LINE_LIMIT_BYTES": "4096"}, "FTP problem ",
             ["FTP Problem session log:", "Antwortzeile mit mehr als 4096 Bytes, Abbruch."],
             "Antwortzeile mit mehr als 4096 Bytes, Abbruch."),
            ("trickle.example", "trickle_listing", {"SIZETAGS_FTP_SESSION_TIMEOUT_MS": "1500"},
             "No access ", [], "Sitzung dauert schon 1500 Millisekunden, Abbruch."),
        ]
        tags = {"No access ": "    no access ", "FTP problem ": "  FTP problem "}
        for host, behaviour, env, text, log, last in cases:
            with self.subTest(behaviour):
                self.clear()
                self.check_cut_by_a_limit(host, behaviour, env, text,
                                          ["D T" + tags[text] + target(host)] + log, last,
                                          1_000_000 + 100)
        self.assertGreaterEqual(self.seconds, 1.5)  # the trickle ran until the session limit

    def test_built_in_limits_end_servers_that_never_stop(self):
        self.check_cut_by_a_limit("endless.example", "endless_listing", None, "No access ",
                                  ["D T    no access " + target("endless.example")],
                                  "Mitschrift hat 67108864 Bytes erreicht, Abbruch.",
                                  64 * MIB + 100)
        self.clear()
        self.check_cut_by_a_limit("longline.example", "endless_reply_line", None, "FTP problem ",
                                  ["D T  FTP problem " + target("longline.example"),
                                   "FTP Problem session log:",
                                   "Antwortzeile mit mehr als 65536 Bytes, Abbruch."],
                                  "Antwortzeile mit mehr als 65536 Bytes, Abbruch.", 100)
        # Nothing recognised, so the whole transcript goes to the log: as
        # bounded as the transcript itself.
        self.clear()
        note = "Mitschrift hat 67108864 Bytes erreicht, Abbruch."
        self.check_cut_by_a_limit("flood.example", "endless_reply", None, "FTP problem ",
                                  None, note, 64 * MIB + 100)
        log_file = self.read("SIZETAGS.LOG")
        self.assertLess(len(log_file), 64 * MIB + 200)
        self.assertTrue(log_file.endswith(b"\r\n" + note.encode() + b"\r\n"))


if __name__ == "__main__":
    unittest.main()
