"""web_server_tree -- the files, scripts and redirections every real web
server of the tests serves, so that each is measured on the same cases.

Two names of the namespace's hosts file point at the one server; every
redirection leads from one to the other, and some from http to https.
"""

import os
import shutil
import stat
import subprocess
import tempfile

from nginx_server import make_certificates
from pagefetch_support import wait_for_port

HOST = "www.test.example"
OTHER = "other.test.example"
# A name with only an IPv6 address, a private one given to the namespace's
# loopback device for the servers to listen on.
V6_HOST = "v6.test.example"
V6_ADDRESS = "fd00::5"
GIB = 1024 ** 3

# Path under the root, size in bytes; f3g is sparse, so it costs no disk.
FILES = {"files/f0": 0, "files/f1": 1, "files/f1023": 1023, "files/f1024": 1024,
         "files/f123456": 123456, "files/f3g": 3 * GIB}

CGI_BODY_SIZE = 5001

# Scripts run by the server for one request each. "nolength" answers HEAD
# with a header only, neither with a length; "nohead" refuses HEAD.
SCRIPTS = {
    "cgi/nolength.cgi": f"""#!/bin/sh
printf 'Content-Type: application/octet-stream\\r\\n\\r\\n'
[ "$REQUEST_METHOD" = HEAD ] || head -c {CGI_BODY_SIZE} /dev/zero
""",
    # Tells by its length where a redirection ended: 4000, +200 over TLS,
    # +20 on the other host name, +1 for the query "x=1" (which a fragment
    # sent along would spoil).
    "cgi/where.cgi": """#!/bin/sh
n=4000
[ "$HTTPS" = on ] || [ "$REQUEST_SCHEME" = https ] && n=$((n + 200))
case "$HTTP_HOST" in other.*) n=$((n + 20)) ;; esac
[ "$QUERY_STRING" = x=1 ] && n=$((n + 1))
printf 'Content-Type: text/plain\r\nContent-Length: %d\r\n\r\n' $n
[ "$REQUEST_METHOD" = HEAD ] || head -c $n /dev/zero
""",
    "cgi/nohead.cgi": """#!/bin/sh
if [ "$REQUEST_METHOD" = HEAD ]; then
  printf 'Status: 405 Method Not Allowed\\r\\nAllow: GET\\r\\nContent-Length: 0\\r\\n\\r\\n'
else
  printf 'Content-Type: text/plain\\r\\n\\r\\n'
  head -c 777 /dev/zero
fi
""",
}


def relative_redirection(location):
    """A script whose answer carries `location` exactly as written."""
    return f"""#!/bin/sh
printf 'Status: 302 Found\\r\\nLocation: {location}\\r\\nContent-Length: 0\\r\\n\\r\\n'
"""


def add_v6_address():
    """V6_ADDRESS on the namespace's loopback device (it may be there already)."""
    shown = subprocess.run(["ip", "-6", "addr", "show", "dev", "lo"], capture_output=True,
                           check=True, timeout=10).stdout.decode()
    if V6_ADDRESS not in shown:
        subprocess.run(["ip", "-6", "addr", "add", V6_ADDRESS + "/128", "dev", "lo", "nodad"],
                       check=True, timeout=10)


class ServedTree:
    """A temp root: www/ with FILES, SCRIPTS and the relative redirections,
    a certificate for both names. `port` and `tls_port` are the server's."""

    def __init__(self, prefix, port, tls_port):
        # Outside the namespace the names are the machine's own: refuse to
        # run there rather than touch them.
        with open("/etc/hosts") as hosts:
            if OTHER not in hosts.read():
                raise RuntimeError("run this test through netns/run_in_netns")
        self.port, self.tls_port = port, tls_port
        add_v6_address()
        self.root = tempfile.mkdtemp(prefix=prefix)
        # A server started as root serves as an unprivileged user.
        os.chmod(self.root, 0o755)
        www = os.path.join(self.root, "www")
        for path, size in FILES.items():
            full = os.path.join(www, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.truncate(size) if size > 1024 * 1024 else f.write(b"s" * size)
        scripts = dict(SCRIPTS)
        scripts.update({f"d/{name}.cgi": relative_redirection(location)
                        for name, location in self.relative_locations().items()})
        for path, text in scripts.items():
            full = os.path.join(www, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
            os.chmod(full, 0o755)
        for folder, _, names in os.walk(self.root):
            os.chmod(folder, 0o755)
            for name in names:
                full = os.path.join(folder, name)
                os.chmod(full, os.stat(full).st_mode | stat.S_IROTH)
        make_certificates(self.root, HOST, OTHER)
        os.chmod(os.path.join(self.root, "server.key"), 0o644)

    def relative_locations(self):
        """Script name under d/ and the Location it answers with."""
        return {"up": "../files/f1023", "absolute-path": "/cgi/where.cgi",
                "scheme-relative": f"//{OTHER}:{self.port}/cgi/where.cgi",
                "same-folder": "where-link.cgi", "where-link": "./../cgi/where.cgi?x=1#part"}

    def redirections(self):
        """Path, status and the absolute Location of the server's own redirections."""
        return [(f"/r{code}", code, f"http://{OTHER}:{self.port}/files/f1024")
                for code in (301, 302, 303, 307, 308)] + [
            ("/to-https", 302, f"https://{OTHER}:{self.tls_port}/d/absolute-path.cgi")]

    def path(self, name):
        return os.path.join(self.root, name)

    @property
    def ca_file(self):
        return self.path("ca.pem")

    def remove(self):
        shutil.rmtree(self.root, True)


def start_server(command, tree, name):
    """Starts `command`; waits, bounded, for both ports; fails loudly."""
    # A session of its own: apache2 ends its workers by signalling its whole
    # process group, which must not be the test's.
    with open(tree.path("stderr.log"), "wb") as stderr:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=stderr,
                                   start_new_session=True)
    if wait_for_port("127.0.0.1", tree.port) and wait_for_port("127.0.0.1", tree.tls_port):
        return process
    stop_process(process)
    with open(tree.path("stderr.log"), "rb") as f:
        details = f.read().decode(errors="replace")
    error_log = tree.path("error.log")
    if os.path.exists(error_log):
        with open(error_log, "rb") as f:
            details += f.read().decode(errors="replace")
    tree.remove()
    raise RuntimeError(f"{name} did not start: {details[-2000:]}")


def stop_process(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(10)
