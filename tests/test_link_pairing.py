"""test_link_pairing -- every placeholder takes the link its reader sees
beside it, and no other file's size: links in comments and other tags, text
in another cell, an <a> never closed, a quote that never ends, a table that
ended; two downloads on a line, the size on the line after its link,
relative links against a base, numeric references without ";".

Runs inside a private network namespace (netns/run_in_netns with
netns/german.hosts): nginx on port 80 for www.test.example. One table: each
row is a page and what the annotated page, the console and the count line
show after a run on it.
"""

import os
import re
import unittest

from e2e_support import WorkDirTest, mask_stamps, split_closing
from nginx_server import NginxServer

W = "http://www.test.example"
FILES = {"q.zip": 3000, "tool.zip": 2500, "a.zip": 1000, "b.zip": 2000, "c.zip": 3500,
         "Satzung.pdf": 4000, "Logo.zip": 5000, "archiv/Bericht.pdf": 6000,
         "b\u00f6.zip": 7000}
NOTE = ("Hinweis: In Zeile {} fehlt ein schlie\u00dfendes Anf\u00fchrungszeichen; "
        "die Zeile wird f\u00fcr sich gelesen.")


def text(size):
    return f"{size // 1000}.{size % 1000:03d} Bytes"


def sized(name):
    """The console line of a measured link to `name`."""
    return f"{W}/{name} {FILES[name]} {text(FILES[name])}"


class Row:
    def __init__(self, label, lines, out, console, count, placeholder="[s]", env=None):
        self.label, self.lines, self.out, self.console = label, lines, out, console
        self.count, self.placeholder, self.env = count, placeholder, env or {}


def rows():
    a, b, c, tool = (text(FILES[n]) for n in ("a.zip", "b.zip", "c.zip", "tool.zip"))
    return [
        Row("a commented-out old version on the line",
            [f'<!-- <a href="{W}/q.zip">alt</a> --> <a href="{W}/tool.zip">Tool</a> [s]'],
            [f'<!-- <a href="{W}/q.zip">alt</a> --> <a href="{W}/tool.zip">Tool</a> {tool}'],
            [sized("tool.zip")], "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("a <link> before the download",
            [f'<link rel="alternate" href="{W}/q.zip"><a href="{W}/tool.zip">Tool</a> [s]'],
            [f'<link rel="alternate" href="{W}/q.zip"><a href="{W}/tool.zip">Tool</a> {tool}'],
            [sized("tool.zip")], "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("ordinary text in another cell of the row keeps its question mark",
            [f'<tr><td><a href="{W}/a.zip">a</a> ?</td>', "<td>Fragen? Mail an uns</td></tr>"],
            [f'<tr><td><a href="{W}/a.zip">a</a> {a}</td>', "<td>Fragen? Mail an uns</td></tr>"],
            [sized("a.zip")],
            "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter, "
            "1 Platzhalterzeile ohne Link", placeholder="?"),
        Row("an <a> never closed ends at the next paragraph",
            [f'<p><a href="{W}/a.zip">a', "<p>kommt bald: [s]</p>"],
            [f'<p><a href="{W}/a.zip">a', "<p>kommt bald: [s]</p>"],
            [], "0 Linkzeilen: 0 mit Größe, 0 zeigen noch den Platzhalter, "
                "1 Platzhalterzeile ohne Link"),
        Row("a stray quote stays on its line",
            [f"<a href=\"{W}/a.zip\" title='Peters Datei>A</a> [s]",
             f'<a href="{W}/b.zip">B</a> [s]', f'<a href="{W}/c.zip">C</a> [s]'],
            [f"<a href=\"{W}/a.zip\" title='Peters Datei>A</a> {a}",
             f'<a href="{W}/b.zip">B</a> {b}', f'<a href="{W}/c.zip">C</a> {c}'],
            [NOTE.format(2), sized("a.zip"), sized("b.zip"), sized("c.zip")],
            "3 Linkzeilen: 3 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("a row whose table ended gives a later paragraph nothing",
            [f'<table><tr><td><a href="{W}/a.zip">a</a></td>', "</table>",
             "<p>Something else: [s]</p>"],
            [f'<table><tr><td><a href="{W}/a.zip">a</a></td>', "</table>",
             "<p>Something else: [s]</p>"],
            [], "0 Linkzeilen: 0 mit Größe, 0 zeigen noch den Platzhalter, "
                "1 Platzhalterzeile ohne Link"),
        Row("a commented-out link in the row is not carried",
            [f'<tr><td><a href="{W}/a.zip">a</a></td>',
             f'<td><!-- <a href="{W}/q.zip">old</a> --></td>', "<td>[s]</td></tr>"],
            [f'<tr><td><a href="{W}/a.zip">a</a></td>',
             f'<td><!-- <a href="{W}/q.zip">old</a> --></td>', f"<td>{a}</td></tr>"],
            [sized("a.zip")], "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("a numeric reference without its semicolon",
            [f'<a href="{W}/b&#246.zip">B</a> [s]'],
            [f'<a href="{W}/b&#246.zip">B</a> {text(7000)}'],
            [f"{W}/b&#246.zip 7000 {text(7000)}"],
            "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("two downloads on one line",
            [f'Satzung: <a href="{W}/Satzung.pdf">PDF</a> ([s]) | '
             f'<a href="{W}/Logo.zip">ZIP</a> ([s])'],
            [f'Satzung: <a href="{W}/Satzung.pdf">PDF</a> ({text(4000)}) | '
             f'<a href="{W}/Logo.zip">ZIP</a> ({text(5000)})'],
            [sized("Satzung.pdf"), sized("Logo.zip")],
            "1 Linkzeile: 2 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("the size on the line after </a> in the same list item",
            [f'<li><a href="{W}/tool.zip">Tool</a>', "<small>[s]</small></li>"],
            [f'<li><a href="{W}/tool.zip">Tool</a>', f"<small>{tool}</small></li>"],
            [sized("tool.zip")], "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("a relative link against the page's base",
            [f'<base href="{W}/">', '<a href="archiv/Bericht.pdf">Bericht</a> [s]'],
            [f'<base href="{W}/">', f'<a href="archiv/Bericht.pdf">Bericht</a> {text(6000)}'],
            [sized("archiv/Bericht.pdf")],
            "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter"),
        Row("a relative link against SIZETAGS_BASE",
            ['<a href="../archiv/./Bericht.pdf">Bericht</a> [s]'],
            [f'<a href="../archiv/./Bericht.pdf">Bericht</a> {text(6000)}'],
            [sized("archiv/Bericht.pdf")],
            "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter",
            env={"SIZETAGS_BASE": f"{W}/verein/seite.htm"}),
        Row("a relative link without a base stays as it is",
            ['<a href="archiv/Bericht.pdf">Bericht</a> [s]'],
            ['<a href="archiv/Bericht.pdf">Bericht</a> [s]'],
            [], "0 Linkzeilen: 0 mit Größe, 0 zeigen noch den Platzhalter, "
                "1 Platzhalterzeile ohne Link"),
        Row("the placeholder in another letter case in a word is none",
            ["<p>Stand: Dezember 2026</p>", f'<a href="{W}/a.zip">a</a> MB'],
            ["<p>Stand: Dezember 2026</p>", f'<a href="{W}/a.zip">a</a> {a}'],
            [sized("a.zip")], "1 Linkzeile: 1 mit Größe, 0 zeigen noch den Platzhalter",
            placeholder="MB"),
    ]


class LinkPairingTest(WorkDirTest):

    @classmethod
    def setUpClass(cls):
        cls.nginx = NginxServer("www.test.example",
                                {f"/{name}": b"x" * size for name, size in FILES.items()})

    @classmethod
    def tearDownClass(cls):
        cls.nginx.stop()

    def run_row(self, row):
        self.clear()
        head = f"<p><mb>{row.placeholder}</mb></p>"
        self.write("p.htm", "\r\n".join([head, *row.lines, ""]).encode("latin-1"))
        env = dict(os.environ, **row.env)
        console = self.sizetags("p.htm", env=env).stdout
        console = console.split(f"Platzhalter: {row.placeholder}\r\n".encode(), 1)[1]
        links, _ = split_closing(self, console)
        count = console[len(links):].split(b"\r\n")[0]
        out = self.read("SIZETAGS.OUT").split(b"\r\n")[1:1 + len(row.lines)]
        return links, re.sub(rb" \(\d+,\d s\)\.$", b"", count), out

    def test_each_placeholder_takes_the_link_beside_it(self):
        for row in rows():
            with self.subTest(row.label):
                links, count, out = self.run_row(row)
                self.assertEqual(out, [line.encode("latin-1") for line in row.out])
                self.assertEqual(links, "".join(f"{line}\r\n" for line in row.console)
                                 .encode("latin-1"))
                self.assertEqual(count, row.count.encode("latin-1"))
                log = mask_stamps(self.read("SIZETAGS.LOG")).split(b"Datei: p.htm\r\n", 1)[1]
                # The log has a line for each measured link, and the notes.
                self.assertEqual(log.count(b"\r\n"), len(row.console))
                for line in row.console:
                    if line.startswith("Hinweis"):
                        self.assertIn(line.encode("latin-1"), log)


if __name__ == "__main__":
    unittest.main()
