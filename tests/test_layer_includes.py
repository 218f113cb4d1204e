"""test_layer_includes -- each library sees only the layers it links: an include across them fails."""

import json
import os
import shlex
import subprocess
import tempfile
import unittest

BUILD_DIR = os.environ.get("BUILD_DIR", "")

# A source of each library, and headers its code may and may not include.
CASES = [
    ("platform/console.cc", ["platform/socket.h"],
     ["common/text.h", "ftp/reply.h", "annotator/run_values.h", "fetcher/banner.h"]),
    ("ftp/reply.cc", ["ftp/client.h", "platform/socket.h"],
     ["common/text.h", "annotator/run_values.h", "fetcher/banner.h"]),
    ("common/text.cc", ["common/file_table.h", "platform/console.h"],
     ["ftp/client.h", "annotator/run_values.h", "fetcher/banner.h"]),
    ("annotator/link_line.cc", ["annotator/settings.h", "common/text.h", "ftp/client.h",
                                "platform/console.h"],
     ["fetcher/banner.h", "fetcher/settings.h", "testing/scoped_temp_dir.h"]),
    ("fetcher/banner.cc", ["fetcher/settings.h", "common/text.h", "platform/connection.h"],
     ["ftp/client.h", "annotator/run_values.h", "annotator/settings.h"]),
]


class LayerIncludesTest(unittest.TestCase):

    def setUp(self):
        with open(os.path.join(BUILD_DIR, "compile_commands.json")) as f:
            self.commands = {c["file"]: c for c in json.load(f)}

    def compiles(self, source, header):
        """Whether a file that includes `header` compiles with `source`'s flags."""
        entry = next(c for f, c in self.commands.items() if f.endswith("/" + source))
        args = shlex.split(entry["command"])
        with tempfile.TemporaryDirectory() as folder:
            probe = os.path.join(folder, "probe.cc")
            with open(probe, "w") as f:
                f.write(f'#include "{header}"\n')
            # The library's compiler and flags, without its source and outputs.
            keep, skip = [], False
            for arg in args:
                if skip or arg == "-c" or arg.endswith(source):
                    skip = False
                    continue
                skip = arg in ("-o", "-MF", "-MT", "-MQ")
                if not skip:
                    keep.append(arg)
            result = subprocess.run(keep + ["-fsyntax-only", probe], cwd=entry["directory"],
                                    capture_output=True, text=True, timeout=120)
        return result.returncode == 0, result.stderr

    def test_includes_follow_the_layers(self):
        for source, allowed, refused in CASES:
            for header in allowed:
                with self.subTest(source=source, allowed=header):
                    ok, err = self.compiles(source, header)
                    self.assertTrue(ok, err)
            for header in refused:
                with self.subTest(source=source, refused=header):
                    ok, err = self.compiles(source, header)
                    self.assertFalse(ok)
                    self.assertIn("No such file or directory", err)


if __name__ == "__main__":
    unittest.main()
