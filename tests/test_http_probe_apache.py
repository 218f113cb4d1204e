"""test_http_probe_apache -- sizetags measuring http and https links against Debian's apache2."""

import unittest

from apache_server import ApacheServer
from e2e_support import WorkDirTest
from real_server_probe import RealServerProbeCases


class HttpProbeApacheTest(RealServerProbeCases, WorkDirTest):
    server_class = ApacheServer
    # apache2 leaves the length out of a HEAD answer for an empty file
    head_without_length = frozenset({"files/f0"})
    # and sends a script's answer to an HTTP/1.0 request without its length
    scripts_without_length = True


if __name__ == "__main__":
    unittest.main()
