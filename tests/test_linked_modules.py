"""test_linked_modules -- what each program carries: pagefetch has no FTP client."""

import os
import subprocess
import unittest


def symbols(program_variable):
    listing = subprocess.run(["nm", "-C", os.environ[program_variable]], capture_output=True,
                             text=True, check=True, timeout=60)
    return listing.stdout


class LinkedModules(unittest.TestCase):
    def test_pagefetch_carries_no_ftp_client(self):
        listed = symbols("PAGEFETCH_BIN")
        self.assertIn("fetcher::", listed)  # the symbols are there to be read
        self.assertNotIn("ftp::", listed)

    def test_sizetags_carries_the_ftp_client(self):
        self.assertIn("ftp::run_ftp_client", symbols("SIZETAGS_BIN"))


if __name__ == "__main__":
    unittest.main()
