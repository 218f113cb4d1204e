"""test_annotator_driver -- a sizetags run from start to end, without measurable links."""

import os
import unittest

from e2e_support import (PAGE_COPIED, WorkDirTest, banner, credit_note, crlf, mask_run_time,
                          mask_stamps, summary)

PAGE = b"<html>\n<p>Size: <mb>MB?</mb></p>\n<a href=\"rel/file.zip\">MB?</a>\n</html>\n"


class AnnotatorDriverTest(WorkDirTest):

    def test_without_argument_the_page_is_missing(self):
        result = self.sizetags()
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, banner() + crlf(
            'Datei "" existiert nicht.', "Aufruf: sizetags SEITE.htm (Hilfe: sizetags --help)"))
        self.assertEqual(self.read("sizetags.dat"), b"")
        self.assertFalse(self.exists("SIZETAGS.OUT"))
        self.assertFalse(self.exists("SIZETAGS.LOG"))

    def test_missing_and_empty_pages_stop(self):
        self.write("empty.htm", b"")
        for name in ("nothere.htm", "empty.htm"):
            result = self.sizetags(name)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout, banner() + crlf("", "Datei: " + name,
                                                            f'Datei "{name}" existiert nicht.'))
        self.assertFalse(self.exists("SIZETAGS.OUT"))

    def test_joined_lower_cased_name_finds_the_page_and_copies_it(self):
        self.write("My Page.HTM", PAGE)
        result = self.sizetags("My", "Page.HTM")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(mask_run_time(result.stdout), banner() + crlf(
            "", "Datei: my page.htm", "", "Platzhalter: MB?") + summary(0, 0, 1) + PAGE_COPIED)
        self.assertEqual(self.read("SIZETAGS.OUT"), PAGE.replace(b"\n", b"\r\n") + credit_note())
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: my page.htm"))
        self.assertEqual(self.read("my page.htm.bytes"), PAGE)
        self.assertEqual(self.read("My Page.HTM"), PAGE)
        self.assertEqual(self.read("SIZETAGS.NUL"), b"")

    def test_names_with_shell_characters_are_plain_data(self):
        name = '-x;a&b $(touch pwned) "q".htm'
        self.write(name, PAGE)
        result = self.sizetags(name)
        self.assertIn(b"Platzhalter: MB?", result.stdout)
        self.assertEqual(self.read(name + ".bytes"), PAGE)
        self.assertFalse(self.exists("pwned"))

    def test_work_file_names_are_refused_before_anything_is_touched(self):
        self.write("SIZETAGS.LOG", PAGE)
        os.symlink("SIZETAGS.LOG", self.path("link.htm"))
        for name in ("sizetags.dat", "Unix2Dos.OUT", "SIZETAGS.OUT", "sizetags.log",
                     "pagefetch.dummy", "SIZETAGS.LCK", "link.htm", "./sizetags.fnt"):
            with self.subTest(name):
                self.write("sizetags.dat", b"work copy")
                result = self.sizetags(name)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, banner() + crlf(
                    "", f'Datei "{name.lower()}" ist eine Arbeitsdatei von SIZETAGS.', "STOP"))
                self.assertEqual(self.read("sizetags.dat"), b"work copy")
                self.assertEqual(self.read("SIZETAGS.LOG"), PAGE)

    def test_work_file_names_in_other_folders_are_pages(self):
        os.mkdir(self.path("sub"))
        self.write("sub/sizetags.log", PAGE)
        self.write("sub/Pagefetch.Dummy", PAGE)
        self.write("SIZETAGS.LOG", b"own log\r\n")
        for name, refused in (("sub/../sizetags.log", True), ("././sizetags.log", True),
                              ("sub/sizetags.log", False), ("sub/Pagefetch.Dummy", False)):
            with self.subTest(name):
                result = self.sizetags(name)
                refusal = crlf(f'Datei "{name.lower()}" ist eine Arbeitsdatei von SIZETAGS.')
                self.assertEqual(refusal in result.stdout, refused)
                if refused:
                    self.assertEqual(self.read("SIZETAGS.LOG"), b"own log\r\n")
                else:
                    self.assertIn(b"Platzhalter: MB?", result.stdout)
                    self.assertEqual(self.read(os.path.basename(name).lower() + ".bytes"), PAGE)

    def test_page_elsewhere_is_read_and_its_copy_made_here(self):
        os.mkdir(self.path("sub"))
        self.write("sub/Page.htm", PAGE)
        self.sizetags("sub/Page.htm")
        self.assertEqual(self.read("page.htm.bytes"), PAGE)
        self.assertEqual(sorted(os.listdir(self.path("sub"))), ["Page.htm"])

    def test_directory_as_page_is_missing(self):
        os.mkdir(self.path("dir.htm"))
        result = self.sizetags("dir.htm")
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stdout.endswith(crlf('Datei "dir.htm" existiert nicht.')))

    def test_placeholder_discovery(self):
        cases = [
            ("last pair wins, own case kept",
             b"<mb>?</mb>\r\n<p>?</p>\r\n<MB> Size </Mb>\r\n", "Size"),
            ("only the first pair of a line counts", b"<mb>A</mb> <mb>B</mb>\n", "A"),
            ("a blank pair last empties the text", b"<mb>A</mb>\n<mb>  </mb>\n", None),
            ("a pair split over two lines", b"<mb>A\n</mb>\n", None),
            ("an opening tag without a closing one", b"<mb>A\n", None),
            ("a closing tag before the opening one", b"</mb>A<mb>\n", None),
        ]
        for label, page, placeholder in cases:
            with self.subTest(label):
                self.clear()
                self.write("p.htm", page)
                result = self.sizetags("p.htm")
                self.assertEqual(result.returncode, 1 if placeholder is None else 0)
                if placeholder is None:
                    self.assertEqual(result.stdout, banner() + crlf(
                        "", "Datei: p.htm", "", "Kein Platzhalter gefunden!", "STOP"))
                    self.assertFalse(self.exists("SIZETAGS.OUT"))
                    self.assertFalse(self.exists("SIZETAGS.LOG"))
                else:
                    self.assertIn(crlf("Platzhalter: " + placeholder), result.stdout)
                    self.assertEqual(self.read("SIZETAGS.OUT"),
                                     page.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
                                     + credit_note())

    def test_unsupported_schemes_are_reported_and_left_alone(self):
        lines = ['<mb>MB?</mb>',
                 '<a HREF="gopher://h/x.zip">MB?</a>',
                 "<a href=abcdefg://h/y>MB?</a>",
                 '<a href="go.php?u=http://h/z">mb?</a>',
                 '<a href="news:comp.lang">MB?</a>']
        page = crlf(*lines)
        self.write("s.htm", page)
        result = self.sizetags("s.htm")
        self.assertEqual(mask_run_time(result.stdout), banner() + crlf(
            "", "Datei: s.htm", "", "Platzhalter: MB?",
            "gopher://h/x.zipCan't gopher", "abcdefg://h/yCan't abcdefg",
            "go.php?u=http://h/zCan't go.php?u=http") + summary(3, 0, 1, kept=2) + PAGE_COPIED)
        self.assertEqual(self.read("SIZETAGS.OUT"), page + credit_note())
        log = mask_stamps(self.read("SIZETAGS.LOG"))
        self.assertEqual(log, crlf("=====", "Datei: s.htm",
                                   "D T Can't gopher gopher://h/x.zip",
                                   "D TCan't abcdefg abcdefg://h/y",
                                   "D Tgo.php?u=http go.php?u=http://h/z"))
        targets = [b"gopher://h/x.zip", b"abcdefg://h/y", b"go.php?u=http://h/z"]
        for line, target in zip(self.read("SIZETAGS.LOG").split(b"\r\n")[2:], targets):
            self.assertEqual(line[33:], target)  # the link target starts at column 34

    def test_second_run_appends_to_log_and_replaces_page(self):
        self.write("a.htm", PAGE)
        self.sizetags("a.htm")
        self.write("a.htm", b"<mb>X</mb>\n")
        self.sizetags("A.HTM")
        self.assertEqual(self.read("SIZETAGS.OUT"), crlf("<mb>X</mb>") + credit_note())
        self.assertEqual(mask_stamps(self.read("SIZETAGS.LOG")),
                         crlf("=====", "Datei: a.htm", "=====", "Datei: a.htm"))

    def test_bytes_pass_through_unchanged(self):
        page = b"<mb>\xe4\xf6</mb>\r\nx\x00y\rz\r\n\xff\xfe"
        self.write("b.htm", page)
        self.sizetags("b.htm")
        self.assertEqual(self.read("SIZETAGS.OUT"),
                         crlf("<mb>\xe4\xf6</mb>", "x\x00y\rz", "\xff\xfe") + credit_note())
        self.assertEqual(self.read("b.htm.bytes"), page)


if __name__ == "__main__":
    unittest.main()
