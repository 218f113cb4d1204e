"""lighttpd_server -- Debian's lighttpd on ports of its own for tests in a namespace.

Serves web_server_tree's files, scripts and redirections over plain HTTP and
TLS, with a configuration of its own in a temp dir: no system configuration
is read and no system service is started.
"""

from web_server_tree import ServedTree, start_server, stop_process

CONFIG = """
server.modules = ("mod_redirect", "mod_cgi", "mod_openssl")
server.document-root = "{root}/www"
server.bind = "127.0.0.1"
server.port = {port}
server.errorlog = "{root}/error.log"
server.upload-dirs = ("{root}")
cgi.assign = (".cgi" => "")
$SERVER["socket"] == "[::1]:{port}" {{ }}
$SERVER["socket"] == "[fd00::5]:{port}" {{ }}
$SERVER["socket"] == "127.0.0.1:{tls_port}" {{
  ssl.engine = "enable"
  ssl.pemfile = "{root}/server.pem"
  ssl.privkey = "{root}/server.key"
}}
{redirections}
"""

REDIRECTION = """$HTTP["url"] == "{path}" {{
  url.redirect = ("" => "{location}")
  url.redirect-code = {code}
}}"""


class LighttpdServer:

    def __init__(self, port=8082, tls_port=8445):
        self.tree = ServedTree("lighttpd-test-", port, tls_port)
        redirections = "\n".join(REDIRECTION.format(path=path, code=code, location=location)
                                 for path, code, location in self.tree.redirections())
        config = self.tree.path("lighttpd.conf")
        with open(config, "w") as f:
            f.write(CONFIG.format(root=self.tree.root, port=port, tls_port=tls_port,
                                  redirections=redirections))
        self.process = start_server(["/usr/sbin/lighttpd", "-D", "-f", config],
                                    self.tree, "lighttpd")

    def stop(self):
        stop_process(self.process)
        self.tree.remove()
