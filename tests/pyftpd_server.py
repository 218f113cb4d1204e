"""pyftpd_server -- a pyftpdlib FTP server for the tests.

Usage: python3 pyftpd_server.py ADDRESS PORT ROOT anonymous|closed

"anonymous" serves ROOT read-only to anonymous users; "closed" knows no
anonymous user, so every anonymous login is refused.
"""

import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    address, port, root, access = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    # Every command received is logged, so tests can see what reached the server.
    logging.basicConfig(level=logging.DEBUG)
    authorizer = DummyAuthorizer()
    if access == "anonymous":
        authorizer.add_anonymous(root)
    handler = FTPHandler
    handler.authorizer = authorizer
    # Tests should not wait out the usual pause after a refused login.
    handler.auth_failed_timeout = 0.01
    FTPServer((address, port), handler).serve_forever()


if __name__ == "__main__":
    main()
