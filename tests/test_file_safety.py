"""test_file_safety -- the files the programs write: never through a link, whole or absent."""

import os
import subprocess
import unittest

from e2e_support import (PAGE_COPIED as COPIED, PAGEFETCH, RESULT_LINE, SIZETAGS, credit_note,
                          crlf, mask_run_time, mask_stamps, summary)
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply

PLACEHOLDER_LINE = "<p><mb>MB?</mb></p>"
UNWRITTEN_REASON = (b"pagefetch konnte seine Ergebnisdateien nicht schreiben (Datentr\xe4ger "
                    b"voll oder Name belegt)")
UNWRITTEN = b" nicht gemessen: " + UNWRITTEN_REASON + b".\r\n"


def response(status, *headers, body=b""):
    return crlf(status, *headers, "") + body


def unshare_flags():
    flags = ["--mount", "--fork"]
    return flags if os.getuid() == 0 else flags + ["--user", "--map-root-user"]


# Runs a program inside a private mount namespace, in a folder mounted as the
# test asks (a small tmpfs, or the folder itself read-only); its console and
# exit code land in files beside the folder, and a tmpfs's files are copied
# out before the namespace, and with it the tmpfs, goes away.
IN_NAMESPACE = r'''
set -euo pipefail
kind=$1 place=$2 size=$3
shift 3
if [ "$kind" = tmpfs ]; then
  mount -t tmpfs -o "size=$size" tmpfs "$place/disk"
  cp -a "$place/seed/." "$place/disk/"
  work=$place/disk
else
  mount --bind "$place/disk" "$place/disk"
  mount -o remount,bind,ro "$place/disk"
  work=$place/disk
fi
cd "$work"
set +e
"$@" > "$place/console" 2> "$place/errors" < /dev/null
echo $? > "$place/exit_code"
set -e
cd /
if [ "$kind" = tmpfs ]; then cp -a "$work/." "$place/after/"; fi
echo namespace-ok
'''


class FileSafetyTest(PagefetchTest):

    def page_with_links(self, *links):
        return crlf(PLACEHOLDER_LINE, *[f'<a href="{link}">MB?</a>' for link in links])

    def assert_no_temporaries(self, folder=None):
        names = os.listdir(folder or self.dir)
        self.assertEqual([n for n in names if n.startswith(".")], [], names)

    def run_in_namespace(self, kind, size, seed, program, *args):
        """Runs `program` in a folder that is a tmpfs of `size` (`kind`
        "tmpfs") or read-only ("read_only"), filled with `seed`; gives the
        exit code, the console and the folder's files afterwards."""
        for sub in ("disk", "seed", "after"):
            os.mkdir(self.path(sub))
        for name, data in seed.items():
            self.write(("seed/" if kind == "tmpfs" else "disk/") + name, data)
        result = subprocess.run(["unshare", *unshare_flags(), "bash", "-c", IN_NAMESPACE, "bash",
                                 kind, self.dir, size, program, *args],
                                stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        # No namespace, no test: this must fail, never pass without the fault.
        self.assertEqual((result.returncode, result.stdout), (0, b"namespace-ok\n"),
                         result.stderr.decode(errors="replace"))
        self.assertEqual(self.read("errors"), b"")
        folder = self.path("after" if kind == "tmpfs" else "disk")
        files = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        return int(self.read("exit_code")), self.read("console"), files

    def test_planted_links_are_replaced_and_their_targets_kept(self):
        server = self.serve({})
        base = f"http://127.0.0.1:{server.port}"
        server.set_reply("/r", Reply(response("HTTP/1.0 302 Found", f"Location: {base}/f")))
        self.final_response = response("HTTP/1.0 200 OK",
                                       "Last-Modified: Tue, 19 Dec 2006 10:00:00 GMT",
                                       body=b"0123456789")
        server.set_reply("/f", Reply(self.final_response))
        # Nothing listens on port 21 of loopback: the FTP probe still writes
        # its script and its transcript.
        self.write("p.htm", self.page_with_links(base + "/r", "ftp://127.0.0.1/f.zip"))
        os.mkdir(self.path("elsewhere"))
        planted = ["SIZETAGS.OUT", "SIZETAGS.NUL", "SIZETAGS.FTP", "SIZETAGS.TMP", "p.htm.bytes",
                   "sizetags.dat", "unix2dos.out", "pagefetch.dummys", "pagefetch.out",
                   "pagefetch.original", "pagefetch.redirected", "pagefetch.modified"]
        for name in planted:
            self.write("elsewhere/" + name, b"kept: " + name.encode())
            os.symlink("elsewhere/" + name, self.path(name))
        # A dangling link must not bring its target into being.
        os.symlink("elsewhere/dangling", self.path("pagefetch.dummy"))
        self.write("elsewhere/log", b"earlier\r\n")
        os.symlink("elsewhere/log", self.path("SIZETAGS.LOG"))

        result = self.sizetags("p.htm")

        self.assertEqual(result.returncode, 0)
        for name in planted:
            with self.subTest(name=name):
                self.assertEqual(self.read("elsewhere/" + name), b"kept: " + name.encode())
                self.assertFalse(os.path.islink(self.path(name)))
        self.assertFalse(self.exists("elsewhere/dangling"))
        # the body bytes: the answer states no length
        measured = len(self.final_response.split(b"\r\n\r\n", 1)[1])
        self.assertEqual(self.read("SIZETAGS.OUT"), crlf(
            PLACEHOLDER_LINE, f'<a href="{base}/r">{measured} Bytes</a>',
            '<a href="ftp://127.0.0.1/f.zip">MB?</a>') + credit_note())
        self.assertEqual(self.read("p.htm.bytes"), self.read("p.htm"))
        # The log is the one file appended to through a link, on purpose.
        self.assertTrue(os.path.islink(self.path("SIZETAGS.LOG")))
        self.assertTrue(self.read("elsewhere/log").startswith(b"earlier\r\n=====\r\nDatei: p.htm"))
        self.assert_no_temporaries()

    def test_names_of_old_fixed_temporaries_are_left_alone(self):
        bystanders = {name: b"bystander " + name.encode() for name in
                      ("sizetags.dat.partial", "unix2dos.out.partial", "SIZETAGS.OUT.partial",
                       "p.htm.bytes.partial", "pagefetch.original.partial")}
        page = crlf(PLACEHOLDER_LINE, "<p>text</p>")
        cases = [("p.htm", page), ("sizetags.dat.partial", page)]
        for page_name, page_bytes in cases:
            with self.subTest(page=page_name):
                self.clear()
                for name, data in bystanders.items():
                    self.write(name, data)
                self.write(page_name, page_bytes)
                result = self.sizetags(page_name)
                self.assertEqual(result.returncode, 0)
                for name, data in bystanders.items():
                    expected = page_bytes if name == page_name else data
                    self.assertEqual(self.read(name), expected, name)
                self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())
                self.assert_no_temporaries()

    def test_case_variants_leave_no_stale_bytes(self):
        server = self.serve({"/f": Reply(response("HTTP/1.0 200 OK", body=b"hello"))})
        url = f"http://127.0.0.1:{server.port}/f"
        with self.subTest(program="pagefetch"):
            self.write("pagefetch.out", b"old")
            self.write("PAGEFETCH.OUT", b"CONTENT LONGER THAN BODY")
            self.write("Pagefetch.Dummy", b"STALE RESPONSE LONGER THAN THE NEW ONE " * 10)
            self.assertEqual(self.pagefetch(url).returncode, 0)
            self.assertEqual(sorted(n for n in os.listdir(self.dir) if n.lower() == "pagefetch.out"),
                             ["pagefetch.out"])
            self.assertEqual(self.read("pagefetch.out"), b"hello")
            self.assertEqual(self.read("pagefetch.dummy"), response("HTTP/1.0 200 OK", body=b"hello"))
            self.assertFalse(self.exists("Pagefetch.Dummy"))
        with self.subTest(program="sizetags"):
            self.clear()
            self.write("p.htm", self.page_with_links(url))
            self.write("sizetags.out", b"stale annotated page, longer than the new one " * 50)
            self.write("SIZETAGS.OUT", b"another stale spelling")
            self.write("pagefetch.dummy", b"x" * 5000)
            self.write("PAGEFETCH.DUMMY", b"y" * 7000)
            self.assertEqual(self.sizetags("p.htm").returncode, 0)
            measured = len(b"hello")  # the body bytes: the answer states no length
            self.assertEqual(self.read("SIZETAGS.OUT"), crlf(
                PLACEHOLDER_LINE, f'<a href="{url}">{measured} Bytes</a>') + credit_note())
            self.assertEqual(sorted(n for n in os.listdir(self.dir) if n.lower() == "sizetags.out"),
                             ["SIZETAGS.OUT"])
            self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")).split(b"\r\n")[2],
                             f"D T{measured:>13} {url} (*{measured} Bytes*)".encode())

    def test_full_disk_keeps_the_earlier_result_and_fails(self):
        line = "<p>" + "z" * 120 + "</p>"
        page = (PLACEHOLDER_LINE + "\n" + (line + "\n") * 2000).encode()
        earlier = crlf("<p>the annotated page of an earlier run</p>")
        # The page and its two work copies fill 189 pages of 4 KiB, the
        # earlier result one more: no room left for the log at 760k; room for
        # the log, not for the result at 800k.
        for size, unwritten in (("760k", "SIZETAGS.LOG"), ("800k", "SIZETAGS.OUT")):
            with self.subTest(size=size):
                self.clear_tree()
                code, console, files = self.run_in_namespace(
                    "tmpfs", size, {"p.htm": page, "SIZETAGS.OUT": earlier}, SIZETAGS, "p.htm")
                self.assertEqual(code, 1)
                self.assertTrue(console.endswith(
                    f"Fehler: {unwritten} konnte nicht geschrieben werden "
                    "(No space left on device).\r\n".encode()), console[-300:])
                self.assertEqual(files["SIZETAGS.OUT"], earlier)
                self.assertEqual(files["p.htm"], page)
                self.assertNotIn("p.htm.bytes", files)
                self.assertEqual([n for n in files if n.startswith(".")], [])

    def test_downloads_without_a_length_need_no_more_disk_side_by_side(self):
        # Eight answers without a length, each downloaded whole: a disk with
        # room for one link after another measures all of them either way.
        body = b"d" * (1024 * 1024)
        script = {}
        for i in range(8):
            script[("HEAD", f"/d{i}")] = Reply(response("HTTP/1.0 200 OK"))
            script[("GET", f"/d{i}")] = Reply(response("HTTP/1.0 200 OK", body=body))
        server = self.serve(script)
        page = self.page_with_links(*[f"http://127.0.0.1:{server.port}/d{i}" for i in range(8)])
        code, console, files = self.run_in_namespace("tmpfs", "5m", {"p.htm": page},
                                                     SIZETAGS, "p.htm")
        self.assertEqual(code, 0, console)
        self.assertEqual(files["SIZETAGS.OUT"].count(b"1.024 KB"), 8, console)
        self.assertNotIn(b"not existent", console)
        self.assertEqual(files["pagefetch.out"], body)
        self.assertEqual([n for n in files if n.startswith(".")], [])

    def test_download_cut_by_a_full_disk_is_no_size(self):
        body = b"b" * (2 * 1024 * 1024)
        server = self.serve({("HEAD", "/big"): Reply(response("HTTP/1.0 200 OK")),
                             ("GET", "/big"): Reply(response("HTTP/1.0 200 OK", body=body))})
        url = f"http://127.0.0.1:{server.port}/big"
        with self.subTest(program="pagefetch"):
            code, console, files = self.run_in_namespace("tmpfs", "512k", {}, PAGEFETCH,
                                                         "===" + url)
            self.assertEqual(code, 2)
            self.assertEqual(console, b"Error: the file pagefetch.dummys could not be written.\r\n")
            self.assertEqual(files, {})
        with self.subTest(program="sizetags"):
            self.clear_tree()
            page = self.page_with_links(url)
            code, console, files = self.run_in_namespace("tmpfs", "512k", {"p.htm": page},
                                                         SIZETAGS, "p.htm")
            # The fetcher told nothing about the link: no " not existent".
            self.assertEqual(code, 1)
            self.assertTrue(mask_run_time(console).endswith(
                f"{url}Error: the file pagefetch.dummys could not be written.\r\n".encode() +
                UNWRITTEN + summary(1, 0, unmeasured=1) + COPIED), console)
            self.assertEqual(files["SIZETAGS.OUT"], page + credit_note())
            self.assertEqual(mask_stamps(files["SIZETAGS.LOG"]),
                             crlf("=====", "Datei: p.htm") +
                             f"D T   ungemessen {url} (".encode() + UNWRITTEN_REASON + b")\r\n")
            self.assertEqual(files.get("pagefetch.dummy", b""), b"")
            self.assertEqual([n for n in files if n.startswith(".")], [])

    def test_a_result_name_taken_by_a_folder_leaves_the_links_unmeasured(self):
        server = self.serve({"/f": Reply(response("HTTP/1.0 200 OK", "Content-Length: 7")),
                             "/g": Reply(response("HTTP/1.0 200 OK", "Content-Length: 9"))})
        urls = [f"http://127.0.0.1:{server.port}/f", f"http://127.0.0.1:{server.port}/g"]
        page = self.page_with_links(*urls)
        for planted in ("pagefetch.dummy", "PageFetch.Dummys"):
            with self.subTest(planted=planted):
                self.clear_tree()
                self.write("p.htm", page)
                os.mkdir(self.path(planted))
                result = self.sizetags("p.htm")
                self.assertEqual(result.returncode, 1)
                written = planted.lower()
                self.assertTrue(mask_run_time(result.stdout).endswith(b"".join(
                    f"{url}Error: the file {written} could not be written.\r\n".encode() +
                    UNWRITTEN for url in urls) + summary(2, 0, unmeasured=2) + COPIED),
                    result.stdout)
                self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())
                self.assertEqual(os.listdir(self.path(planted)), [])
                self.assert_no_temporaries()

    def test_files_of_the_run_that_cannot_be_written_end_it_with_1(self):
        page = crlf(PLACEHOLDER_LINE, "<p>text</p>")
        cases = [  # what is planted; the console's last line
            (lambda: os.symlink("/dev/null", self.path("SIZETAGS.LOG")),
             b"Fehler: SIZETAGS.LOG konnte nicht geschrieben werden (keine gew\xf6hnliche "
             b"Datei, sondern ein Ger\xe4t oder eine Pipe).\r\n"),
            (lambda: os.symlink("/dev/full", self.path("sizetags.log")),
             b"Fehler: SIZETAGS.LOG konnte nicht geschrieben werden (keine gew\xf6hnliche "
             b"Datei, sondern ein Ger\xe4t oder eine Pipe).\r\n"),
            # SIZETAGS.OUT is written: it is still named as the page to publish.
            (lambda: os.mkdir(self.path("p.htm.bytes")),
             b"Fehler beim Kopieren: p.htm.bytes: Is a directory\r\n" + RESULT_LINE),
        ]
        for plant, last_line in cases:
            with self.subTest(last_line=last_line):
                self.clear_tree()
                self.write("p.htm", page)
                plant()
                result = self.sizetags("p.htm")
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stdout.endswith(last_line), result.stdout[-300:])
                self.assert_no_temporaries()

    def test_line_end_copy_that_cannot_be_written_stops_the_run(self):
        self.write("p.htm", crlf(PLACEHOLDER_LINE))
        os.mkdir(self.path("unix2dos.out"))
        result = self.sizetags("p.htm")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith(
            b"Datei: p.htm\r\nFehler: unix2dos.out konnte nicht geschrieben werden "
            b"(Is a directory).\r\n"),
            result.stdout)
        self.assertFalse(self.exists("SIZETAGS.OUT"))
        self.assert_no_temporaries()

    def test_target_file_that_cannot_be_written_is_a_failed_fetch(self):
        server = self.serve({"/f": Reply(response("HTTP/1.0 200 OK", body=b"hello"))})
        url = f"http://127.0.0.1:{server.port}/f"
        self.write("taken", b"a file where a folder should be")
        for target in ("missing-folder/out.txt", "taken/out.txt"):
            with self.subTest(target=target):
                result = self.pagefetch(f"==={url} {target}")
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout,
                                 f"Error: the file {target} could not be written.\r\n".encode())
                self.assertEqual(self.read("taken"), b"a file where a folder should be")
                self.assert_no_temporaries()

    def clear_tree(self):
        subprocess.run(["rm", "-rf", "--", *[self.path(n) for n in os.listdir(self.dir)]],
                       check=True)

    def test_fifo_page_and_fifo_settings_do_not_hang(self):
        with self.subTest(fifo="page"):
            os.mkfifo(self.path("p.htm"))
            result = self.sizetags("p.htm", timeout=20)
            self.assertEqual(result.returncode, 1)
            self.assertTrue(result.stdout.endswith(b'Datei "p.htm" existiert nicht.\r\n'),
                            result.stdout)
        with self.subTest(fifo="SIZETAGS.FNT"):
            self.clear()
            page = crlf(PLACEHOLDER_LINE, "<p>text</p>")
            self.write("p.htm", page)
            os.mkfifo(self.path("SIZETAGS.FNT"))
            result = self.sizetags("p.htm", timeout=20)
            self.assertEqual(result.returncode, 0)
            self.assertTrue(result.stdout.endswith(COPIED), result.stdout)
            self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())

    def test_read_only_folder_never_annotates_stale_work_files(self):
        stale = crlf("<p><mb>OLD?</mb></p>", "<p>an earlier page</p>")
        earlier = crlf("<p>the annotated page of an earlier run</p>")
        new_page = crlf(PLACEHOLDER_LINE, "<p>the new page</p>")
        cases = [  # the folder's files; the work file that cannot be written
            ({"p.htm": new_page, "sizetags.dat": stale, "unix2dos.out": stale}, "sizetags.dat"),
            ({"p.htm": new_page, "unix2dos.out": stale}, "sizetags.dat"),
            ({"sizetags.dat": stale, "unix2dos.out": stale}, "sizetags.dat"),
        ]
        for seed, unwritten in cases:
            with self.subTest(files=sorted(seed)):
                self.clear_tree()
                seed = dict(seed, **{"SIZETAGS.OUT": earlier})
                code, console, files = self.run_in_namespace("read_only", "-", seed, SIZETAGS,
                                                             "p.htm")
                self.assertEqual(code, 1)
                # The reason, and what to do: the run belongs in a folder it
                # can write, with the page named by its path.
                self.assertTrue(console.endswith(
                    f"Fehler: {unwritten} konnte nicht geschrieben werden "
                    "(Read-only file system).\r\n"
                    "Hinweis: In diesem Ordner kann SIZETAGS nicht schreiben; starten Sie es in "
                    "einem beschreibbaren Ordner und geben Sie die Seite mit ihrem Pfad an.\r\n"
                    .encode()), console)
                self.assertNotIn(b"Platzhalter", console)
                self.assertEqual(files, seed)


if __name__ == "__main__":
    unittest.main()
