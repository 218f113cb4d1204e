"""test_http_probe_lighttpd -- sizetags measuring http and https links against Debian's lighttpd."""

import unittest

from e2e_support import WorkDirTest
from lighttpd_server import LighttpdServer
from real_server_probe import RealServerProbeCases


class HttpProbeLighttpdTest(RealServerProbeCases, WorkDirTest):
    server_class = LighttpdServer


if __name__ == "__main__":
    unittest.main()
