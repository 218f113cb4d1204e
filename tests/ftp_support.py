"""ftp_support -- sizetags runs against FTP servers in a private network namespace."""

import json
import os
import shutil
import tempfile

from e2e_support import SIZETAGS, WorkDirTest, banner, crlf

HERE = os.path.dirname(os.path.abspath(__file__))
RUN_IN_NETNS = os.path.join(HERE, "netns", "run_in_netns")

# Names inside the namespace; "nowhere.example" is deliberately missing.
HOSTS = {
    "ftp.example": "127.0.0.2",
    "py.example": "127.0.0.3",
    "closed.example": "127.0.0.4",
    "refuse.example": "127.0.0.5",
    "pyrefuse.example": "127.0.0.6",
    "silent.example": "127.0.0.7",
    "full.example": "127.0.0.8",
}


def console(*lines):
    """The console of a run on p.htm with placeholder MB?, these link lines, and the final copy."""
    return banner() + crlf("", "Datei: p.htm", "", "Platzhalter: MB?", *lines,
                           "        1 Datei(en) kopiert.")


class FtpServerTest(WorkDirTest):
    """Each test gets a work directory and a directory for server roots and configs."""

    def setUp(self):
        super().setUp()
        self.servers_dir = tempfile.mkdtemp(prefix="sizetags-ftp-")
        self.addCleanup(shutil.rmtree, self.servers_dir, True)

    def server(self, kind, host, files=None, anonymous=True, full=False):
        """A server description for sizetags_with; files maps paths to bytes."""
        root = os.path.join(self.servers_dir, host, "root")
        work = os.path.join(self.servers_dir, host, "work")
        os.makedirs(root)
        os.makedirs(work)
        for name, data in (files or {}).items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        # Readable for the unprivileged user the servers switch to.
        for directory, _, names in os.walk(os.path.join(self.servers_dir, host)):
            os.chmod(directory, 0o755)
            for name in names:
                os.chmod(os.path.join(directory, name), 0o644)
        return {"kind": kind, "address": HOSTS[host], "root": root, "work": work,
                "anonymous": anonymous, "full": full}

    def sizetags_with(self, servers, *args, env=None):
        """Runs sizetags with these servers up, inside a namespace of its own."""
        hosts = os.path.join(self.servers_dir, "hosts")
        with open(hosts, "w") as f:
            f.write("127.0.0.1 localhost\n")
            f.writelines(f"{address} {name}\n" for name, address in HOSTS.items())
        session = os.path.join(HERE, "ftp_session.py")
        full_env = dict(os.environ, **(env or {}))
        return self.run_program(RUN_IN_NETNS, hosts, "/usr/bin/python3", session,
                                json.dumps(servers), os.path.abspath(SIZETAGS),
                                *args, env=full_env, timeout=180)

    def annotate(self, servers, link_lines, env=None):
        """Writes p.htm with a placeholder line and these lines, and runs sizetags on it."""
        page = b"<p><mb>MB?</mb></p>\n" + b"".join(line + b"\n" for line in link_lines)
        self.write("p.htm", page)
        return self.sizetags_with(servers, "p.htm", env=env)
