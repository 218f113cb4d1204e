"""apache_server -- Debian's apache2 on ports of its own for tests in a namespace.

Serves web_server_tree's files, scripts and redirections over plain HTTP and
TLS, with a configuration of its own in a temp dir: no system configuration
is read and no system service is started.
"""

import os

from web_server_tree import HOST, OTHER, ServedTree, start_server, stop_process

MODULES = "/usr/lib/apache2/modules"

CONFIG = """
ServerRoot {root}
DefaultRuntimeDir {root}
PidFile {root}/apache.pid
ErrorLog {root}/error.log
LogLevel warn
Mutex file:{root}
LoadModule mpm_prefork_module {modules}/mod_mpm_prefork.so
LoadModule authz_core_module {modules}/mod_authz_core.so
LoadModule mime_module {modules}/mod_mime.so
LoadModule alias_module {modules}/mod_alias.so
LoadModule cgi_module {modules}/mod_cgi.so
LoadModule ssl_module {modules}/mod_ssl.so
{user}
StartServers 1
MinSpareServers 1
MaxSpareServers 2
TypesConfig /dev/null
ServerName {host}
Listen 127.0.0.1:{port}
Listen [::1]:{port}
Listen [fd00::5]:{port}
Listen 127.0.0.1:{tls_port}
DocumentRoot {root}/www
<Directory {root}/www>
  Require all granted
  Options +ExecCGI
  AddHandler cgi-script .cgi
</Directory>
{redirections}
<VirtualHost *:{tls_port}>
  ServerName {host}
  ServerAlias {other}
  SSLEngine on
  SSLCertificateFile {root}/server.pem
  SSLCertificateKeyFile {root}/server.key
</VirtualHost>
"""


class ApacheServer:

    def __init__(self, port=8081, tls_port=8444):
        self.tree = ServedTree("apache-test-", port, tls_port)
        redirections = "\n".join(f"Redirect {code} {path} {location}"
                                 for path, code, location in self.tree.redirections())
        # Started as root, apache2 insists on serving as another user.
        user = "User nobody\nGroup nogroup" if os.geteuid() == 0 else ""
        config = self.tree.path("apache2.conf")
        with open(config, "w") as f:
            f.write(CONFIG.format(root=self.tree.root, modules=MODULES, host=HOST, other=OTHER,
                                  port=port, tls_port=tls_port, user=user,
                                  redirections=redirections))
        self.process = start_server(["/usr/sbin/apache2", "-f", config, "-DFOREGROUND"],
                                    self.tree, "apache2")

    def stop(self):
        stop_process(self.process)
        self.tree.remove()
