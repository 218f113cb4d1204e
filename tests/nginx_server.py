"""nginx_server -- a real web server on ports 80 and 443 for tests in a namespace.

Serves a directory of files for one host name, over plain HTTP and over TLS
with a certificate from a test CA made for this run (trusted only through
SSL_CERT_FILE). Runs only inside a private network namespace (see
netns/run_in_netns), whose hosts file names the host.
"""

import os
import shutil
import subprocess
import tempfile

from pagefetch_support import wait_for_port

CONFIG = """
daemon off;
master_process off;
pid {root}/nginx.pid;
error_log {root}/error.log;
events {{ worker_connections 64; }}
http {{
  access_log off;
  client_body_temp_path {root}/temp/body;
  proxy_temp_path {root}/temp/proxy;
  fastcgi_temp_path {root}/temp/fastcgi;
  uwsgi_temp_path {root}/temp/uwsgi;
  scgi_temp_path {root}/temp/scgi;
  default_type application/octet-stream;
{http_config}
  server {{
    listen 80;
    listen 443 ssl;
    server_name {host};
    ssl_certificate {root}/server.pem;
    ssl_certificate_key {root}/server.key;
    root {root}/www;
{locations}
  }}
}}
"""


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(root, host, *other_names):
    """A test CA and a server certificate for `host` (and `other_names`)
    signed by it."""
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=pagefetch test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=root)
    openssl("req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr",
            "-subj", f"/CN={host}", cwd=root)
    with open(os.path.join(root, "server.ext"), "w") as f:
        names = ",".join(f"DNS:{name}" for name in (host, *other_names))
        f.write(f"subjectAltName={names}\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem",
            cwd=root)


class NginxServer:
    """Serves `files` (a dict from a path under the root to bytes) for `host`;
    `locations` is extra nginx configuration inside the server block,
    `http_config` in the http block (a zone of limit_req, say)."""

    def __init__(self, host, files, locations="", http_config=""):
        # Outside the namespace the fixed ports and names are the machine's
        # own: refuse to run there rather than touch them.
        with open("/etc/hosts") as hosts:
            if host not in hosts.read():
                raise RuntimeError("run this test through netns/run_in_netns")
        self.root = tempfile.mkdtemp(prefix="nginx-test-")
        os.makedirs(os.path.join(self.root, "temp"))
        for path, data in files.items():
            full = os.path.join(self.root, "www", path.lstrip("/"))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)
        make_certificates(self.root, host)
        with open(os.path.join(self.root, "nginx.conf"), "w") as f:
            f.write(CONFIG.format(root=self.root, host=host, locations=locations,
                                  http_config=http_config))
        self.process = subprocess.Popen(
            ["nginx", "-p", self.root, "-c", os.path.join(self.root, "nginx.conf"),
             "-e", os.path.join(self.root, "error.log")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not (wait_for_port("127.0.0.1", 80) and wait_for_port("127.0.0.1", 443)):
            self.stop()
            raise RuntimeError("nginx did not start")

    @property
    def ca_file(self):
        return os.path.join(self.root, "ca.pem")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.root, True)
