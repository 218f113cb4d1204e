"""test_default_build_type -- a build by hand without a build type is optimised; a chosen one stays."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class DefaultBuildTypeTest(unittest.TestCase):

    def configure(self, *options):
        """Configures the project in a fresh folder; gives the compile command
        of sizetags' main.cc and the cached build type."""
        build = tempfile.mkdtemp(prefix="sizetags-configure-")
        self.addCleanup(shutil.rmtree, build, True)
        subprocess.run(["cmake", "-S", SOURCE_DIR, "-B", build, "-DBUILD_TESTING=OFF",
                        "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", *options], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        with open(os.path.join(build, "compile_commands.json")) as f:
            commands = json.load(f)
        main = [c["command"] for c in commands if c["file"].endswith("annotator/main.cc")]
        self.assertEqual(len(main), 1, main)
        with open(os.path.join(build, "CMakeCache.txt")) as f:
            cached = [line.strip() for line in f if line.startswith("CMAKE_BUILD_TYPE:")]
        return main[0].split(), cached

    def test_no_build_type_is_release_and_a_chosen_one_stays(self):
        flags, cached = self.configure()
        self.assertEqual(cached, ["CMAKE_BUILD_TYPE:STRING=Release"])
        self.assertIn("-O3", flags)
        self.assertIn("-DNDEBUG", flags)
        flags, cached = self.configure("-DCMAKE_BUILD_TYPE=Debug")
        self.assertEqual(cached, ["CMAKE_BUILD_TYPE:STRING=Debug"])
        self.assertFalse([f for f in flags if f.startswith("-O") and f != "-O0"], flags)


if __name__ == "__main__":
    unittest.main()
