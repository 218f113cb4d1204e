"""ftp_support -- sizetags runs against FTP servers in a private network namespace."""

import json
import os
import shutil
import tempfile

from e2e_support import SIZETAGS, WorkDirTest, banner, closing, crlf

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
    # 127.0.0.9 is left nameless: a trap listens there.
    "good.example": "127.0.0.10",
    "stall.example": "127.0.0.11",
    "cut.example": "127.0.0.12",
    "cutlate.example": "127.0.0.13",
    "pasv.example": "127.0.0.14",
    "long.example": "127.0.0.15",
    "endless.example": "127.0.0.16",
    "longline.example": "127.0.0.17",
    "trickle.example": "127.0.0.18",
    "flood.example": "127.0.0.19",
    "linger.example": "127.0.0.20",
    "habits.example": "127.0.0.21",
    "early.example": "127.0.0.22",
    "fall.example": "127.0.0.24",
    "v6.example": "::1",
    "v6port.example": "::1",
}
# Written first, so the resolver names it before fall.example's server:
# nothing listens there.
REFUSING_FIRST = "127.0.0.23 fall.example\n"


def console(*lines, links=None, other_case=0):
    """The console of a run on p.htm with placeholder MB?, the report of these
    link lines (one each unless `links` says otherwise; `other_case` with the
    placeholder only in another letter case), the count line (time masked)
    and the final copy."""
    return (banner() + crlf("", "Datei: p.htm", "", "Platzhalter: MB?", *lines) +
            closing(lines, links, other_case))


class FtpServerTest(WorkDirTest):
    """Each test gets a work directory and a directory for server roots and configs."""

    def setUp(self):
        super().setUp()
        self.servers_dir = tempfile.mkdtemp(prefix="sizetags-ftp-")
        self.addCleanup(shutil.rmtree, self.servers_dir, True)

    def server(self, kind, host, files=None, anonymous=True, full=False, behaviour=None,
               max_per_ip=None):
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
                "anonymous": anonymous, "full": full, "behaviour": behaviour,
                "max_per_ip": max_per_ip}

    def scripted(self, host, behaviour, port=21):
        """A scripted_ftpd.py server on host's address."""
        return dict(self.server("scripted", host, behaviour=behaviour), port=port)

    def sizetags_with(self, servers, *args, env=None, measure=False):
        """Runs sizetags with these servers up, inside a namespace of its own.
        Measured, the run's peak memory (MiB) and time (s) go to self.peak_mib
        and self.seconds."""
        hosts = os.path.join(self.servers_dir, "hosts")
        with open(hosts, "w") as f:
            f.write("127.0.0.1 localhost\n" + REFUSING_FIRST)
            f.writelines(f"{address} {name}\n" for name, address in HOSTS.items())
        session = os.path.join(HERE, "ftp_session.py")
        full_env = dict(os.environ, **(env or {}))
        figures = os.path.join(self.servers_dir, "figures")
        command = [os.path.abspath(SIZETAGS)]
        if measure:
            command = ["/usr/bin/time", "-f", "%M %e", "-o", figures] + command
        result = self.run_program(RUN_IN_NETNS, hosts, "/usr/bin/python3", session,
                                  json.dumps(servers), *command, *args, env=full_env,
                                  timeout=180)
        if measure:
            with open(figures) as f:
                kib, seconds = f.read().split()[-2:]
            self.peak_mib, self.seconds = int(kib) / 1024, float(seconds)
        return result

    def annotate(self, servers, link_lines, env=None, measure=False):
        """Writes p.htm with a placeholder line and these lines, and runs sizetags on it."""
        page = b"<p><mb>MB?</mb></p>\n" + b"".join(line + b"\n" for line in link_lines)
        self.write("p.htm", page)
        return self.sizetags_with(servers, "p.htm", env=env, measure=measure)
