"""pagefetch against a real web server on ports 80 and 443.

Runs inside a private network namespace (netns/run_in_netns with
netns/pagefetch.hosts), where www.test.example and other.test.example are
loopback names and nothing else resolves. The server's certificate comes from
a test CA made for this run and is trusted only through SSL_CERT_FILE.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

from e2e_support import crlf
from pagefetch_support import PagefetchTest, wait_for_port

HOST = "www.test.example"

NGINX_CONFIG = """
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
  server {{
    listen 80;
    listen 443 ssl;
    server_name {host};
    ssl_certificate {root}/server.pem;
    ssl_certificate_key {root}/server.key;
    root {root}/www;
    location = /to-https {{ return 301 https://$host/files/data.bin; }}
  }}
}}
"""


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(root):
    """A test CA and a server certificate for HOST signed by it."""
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
            "-subj", "/CN=pagefetch test CA",
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=root)
    openssl("req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr",
            "-subj", f"/CN={HOST}", cwd=root)
    with open(os.path.join(root, "server.ext"), "w") as f:
        f.write(f"subjectAltName=DNS:{HOST}\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
            "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem",
            cwd=root)


class NginxTest(PagefetchTest):

    @classmethod
    def setUpClass(cls):
        # Outside the namespace the fixed ports and names are the machine's
        # own: refuse to run there rather than touch them.
        with open("/etc/hosts") as hosts:
            if HOST not in hosts.read():
                raise RuntimeError("run this test through netns/run_in_netns")
        cls.root = tempfile.mkdtemp(prefix="pagefetch-nginx-")
        for sub in ("www/files", "temp"):
            os.makedirs(os.path.join(cls.root, sub))
        cls.data = os.urandom(300 * 1024) + b"\r\n\x00\x1a end"
        with open(os.path.join(cls.root, "www/files/data.bin"), "wb") as f:
            f.write(cls.data)
        make_certificates(cls.root)
        with open(os.path.join(cls.root, "nginx.conf"), "w") as f:
            f.write(NGINX_CONFIG.format(root=cls.root, host=HOST))
        cls.nginx = subprocess.Popen(
            ["nginx", "-p", cls.root, "-c", os.path.join(cls.root, "nginx.conf"),
             "-e", os.path.join(cls.root, "error.log")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not (wait_for_port("127.0.0.1", 80) and wait_for_port("127.0.0.1", 443)):
            cls.tearDownClass()
            raise RuntimeError("nginx did not start")

    @classmethod
    def tearDownClass(cls):
        cls.nginx.terminate()
        try:
            cls.nginx.wait(10)
        except subprocess.TimeoutExpired:
            cls.nginx.kill()
            cls.nginx.wait(10)
        shutil.rmtree(cls.root, True)

    def trusted(self):
        return {"SSL_CERT_FILE": os.path.join(self.root, "ca.pem")}

    def test_file_over_http_and_https(self):
        cases = [
            (f"==={HOST}/files/data.bin", {}),
            (f"===http://{HOST}:80/files/data.bin", {}),
            (f"===https://{HOST}/files/data.bin", self.trusted()),
            (f"===HTTPS://{HOST}:443/files/data.bin", self.trusted()),
            (f"===http://{HOST}/to-https", self.trusted()),
        ]
        for argument, env in cases:
            with self.subTest(argument=argument):
                self.clear()
                result = self.pagefetch(argument, env=env)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertEqual(self.read("pagefetch.out"), self.data)
                self.assertTrue(self.read("pagefetch.dummy").startswith(b"HTTP/1.1 200 OK\r\n"))

    def test_head_over_https_gives_the_length(self):
        result = self.pagefetch("-head", f"===https://{HOST}/files/data.bin", env=self.trusted())
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"\r\nContent-Length: %d\r\n" % len(self.data), self.read("pagefetch.dummy"))
        self.assertEqual(self.read("pagefetch.out"), b"")

    def test_unverified_servers_fail_like_network_failures(self):
        cases = [
            ("untrusted CA", f"===https://{HOST}/files/data.bin", {},
             "unable to get local issuer certificate"),
            ("name not in the certificate", "===https://other.test.example/files/data.bin",
             self.trusted(), "hostname mismatch"),
            ("address not in the certificate", "===https://127.0.0.1/files/data.bin",
             self.trusted(), "IP address mismatch"),
        ]
        self.write("pagefetch.dummy", b"earlier")
        for label, argument, env, reason in cases:
            with self.subTest(label):
                result = self.pagefetch(argument, env=env)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, crlf(
                    "Secure connection failed.",
                    f"Error: certificate verify failed ({reason}) Calling: SSL_connect()"))
                self.assertEqual(self.files(), ["pagefetch.dummy"])

    def test_unknown_names_are_not_resolved(self):
        cases = [
            ("===nowhere.test.example/x", "nowhere.test.example"),
            ("-head", "-head"),  # no blank after it: not an option but the host
        ]
        for argument, host in cases:
            with self.subTest(argument=argument):
                result = self.pagefetch(argument)
                self.assertEqual(result.returncode, 1)
                report = crlf("No connection to host available.", f"Error: ResolveHost: '{host}'.")
                if argument.startswith("==="):
                    self.assertEqual(result.stdout, report)
                else:
                    self.assertTrue(result.stdout.endswith(
                        crlf("Internal Log:", "IP:  0", "") + report), result.stdout)
                self.assertEqual(self.files(), [])

if __name__ == "__main__":
    unittest.main()
