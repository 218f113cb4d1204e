"""test_data_safety -- the author's data is never lost, by a signal or by a second run."""

import os
import signal
import subprocess
import time
import unittest

from e2e_support import SIZETAGS, WorkDirTest, crlf, mask_stamps

MIB = 1024 * 1024


class DataSafetyTest(WorkDirTest):

    def test_signal_in_the_annotating_pass_keeps_page_and_log(self):
        line = b"<p>" + b"z" * 200 + b"</p>\n"
        page = b"<mb>MB?</mb>\n" + line * (300 * MIB // len(line))
        self.write("page.htm", page)
        earlier_log = crlf("=====", "Datei: earlier.htm", "12-20-2006 14:05:33 not existent x")
        self.write("SIZETAGS.LOG", earlier_log)
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig.name):
                child = subprocess.Popen([SIZETAGS, "page.htm"], cwd=self.dir,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
                deadline = time.monotonic() + 60
                # The annotated page grows under a temporary name of its own.
                while self.annotated_so_far() < MIB:
                    self.assertLess(time.monotonic(), deadline, "the pass never started")
                    self.assertIsNone(child.poll(), "the run ended before the signal")
                    time.sleep(0.01)
                child.send_signal(sig)
                self.assertEqual(child.wait(timeout=60), -sig)
                self.assertEqual(self.read("page.htm"), page)
                self.assertTrue(self.read("SIZETAGS.LOG").startswith(earlier_log))
                self.assertFalse(self.exists("SIZETAGS.OUT"), "half a result under its name")
                self.assertEqual([n for n in os.listdir(self.dir) if n.startswith(".")], [],
                                 "a temporary file outlived the run")

    def annotated_so_far(self):
        sizes = [os.path.getsize(self.path(name)) for name in os.listdir(self.dir)
                 if name.startswith(".SIZETAGS.OUT.")]
        return max(sizes, default=0)

    def test_page_outside_leaves_its_directory_untouched(self):
        outer = self.path("outer")
        os.mkdir(outer)
        self.write("outer/page.htm", b"<mb>MB?</mb>\n")
        work = self.path("work")
        os.mkdir(work)
        subprocess.run([SIZETAGS, "../outer/page.htm"], cwd=work, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, check=True, timeout=60)
        self.assertEqual(os.listdir(outer), ["page.htm"])
        self.assertEqual(sorted(os.listdir(self.dir)), ["outer", "work"])
        self.assertIn("page.htm.bytes", os.listdir(work))
        self.assertEqual(mask_stamps(self.read("work/SIZETAGS.LOG")),
                         crlf("=====", "Datei: ../outer/page.htm"))


if __name__ == "__main__":
    unittest.main()
