"""test_package -- the Debian package builds, declares its dependencies and works.

What it installs annotates the example page, and lintian finds no error in it."""

import gzip
import os
import subprocess
import sys
import tempfile
import time
import unittest

from e2e_support import WorkDirTest

BUILD_DIR = os.environ.get("BUILD_DIR", "")
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(*args, cwd=None):
    return subprocess.run(args, cwd=cwd, check=True, timeout=300, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE).stdout


class PackageTest(WorkDirTest):

    def build_package(self):
        out = self.path("package")
        run("cpack", "-G", "DEB", "-B", out, "--config", "CPackConfig.cmake", cwd=BUILD_DIR)
        debs = [name for name in os.listdir(out) if name.endswith(".deb")]
        self.assertEqual(len(debs), 1, debs)
        return os.path.join(out, debs[0])

    def serve_example_files(self):
        port_file = self.path("port")
        server = subprocess.Popen([sys.executable, os.path.join(SOURCE_DIR, "examples",
                                                                "serve_downloads.py"),
                                   port_file, "60"])
        self.addCleanup(server.wait, 10)
        self.addCleanup(server.terminate)
        deadline = time.monotonic() + 10
        while not os.path.exists(port_file):
            self.assertLess(time.monotonic(), deadline, "the example server did not start")
            time.sleep(0.05)
        with open(port_file) as f:
            return f.read()

    def test_package_installs_and_annotates_the_example_page(self):
        deb = self.build_package()
        fields = run("dpkg-deb", "-f", deb, "Package", "Depends", "Recommends").decode()
        self.assertIn("Package: sizetags", fields)
        # Both opened with dlopen, so named by hand.
        self.assertIn("libssl3", fields)
        self.assertIn("libidn2-0", fields)
        self.assertIn("Recommends: ca-certificates", fields)
        root = self.path("root")
        run("dpkg-deb", "-x", deb, root)
        for path in ("usr/bin/sizetags", "usr/bin/pagefetch",
                     "usr/share/doc/sizetags/copyright", "usr/share/doc/sizetags/README.md"):
            self.assertTrue(os.path.exists(os.path.join(root, path)), path)
        for name in ("sizetags", "pagefetch"):
            with gzip.open(os.path.join(root, f"usr/share/man/man1/{name}.1.gz")) as f:
                with open(os.path.join(SOURCE_DIR, "man", f"{name}.1"), "rb") as source:
                    self.assertEqual(f.read(), source.read())
        with gzip.open(os.path.join(root, "usr/share/doc/sizetags/changelog.Debian.gz")) as f:
            changelog = f.read().decode()
        version = run("dpkg-deb", "-f", deb, "Version").decode().strip()
        self.assertTrue(changelog.startswith(f"sizetags ({version}) "), changelog)
        # lintian fails on errors only; warnings are printed as "W:" lines.
        lint = subprocess.run(["lintian", "--tag-display-limit", "0", deb], timeout=300,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        report = lint.stdout.decode()
        self.assertFalse([line for line in report.splitlines() if line.startswith("E:")],
                         report)
        self.assertEqual(lint.returncode, 0, report)

        port = self.serve_example_files()
        with open(os.path.join(SOURCE_DIR, "examples", "page.htm"), "rb") as f:
            self.write("page.htm", f.read().replace(b"@PORT@", port.encode()))
        work = tempfile.mkdtemp(dir=self.dir)
        os.rename(self.path("page.htm"), os.path.join(work, "page.htm"))
        # A PATH without the build tree: the installed sizetags must find the
        # installed pagefetch beside itself.
        subprocess.run([os.path.join(root, "usr/bin/sizetags"), "page.htm"], cwd=work,
                       env={"PATH": "/usr/bin:/bin"}, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, check=True, timeout=120)
        with open(os.path.join(work, "SIZETAGS.OUT"), "rb") as f:
            annotated = f.read()
        for size_text in (b"121 KB", b"1.206 KB", b"1.000 Bytes"):
            self.assertIn(size_text, annotated)


if __name__ == "__main__":
    unittest.main()
