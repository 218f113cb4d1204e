"""far_network -- web servers a true round trip away, each in a namespace of its own.

This kernel has no netem, so the delay comes from wirefilter: every server
namespace hangs on a bridge of its own with a tap that a vde hub serves, and
wirefilter carries the frames between that hub and a tap on the bridge of
the bench's own namespace, after `one_way` seconds in each direction. Each
server namespace runs nginx on port 80 over one folder of files. The
addresses are 10.77.0.10 and up; ARP entries are fixed, so no lookup of a
neighbour waits on the delay. Only inside the private namespace of
bench/run, whose mounts and links vanish with it.
"""

import math
import os
import re
import shutil
import subprocess
import tempfile
import time

NGINX_CONFIG = """
daemon off;
master_process off;
pid {root}/nginx.pid;
error_log {root}/error.log;
worker_rlimit_nofile 4096;
events {{ worker_connections 2048; }}
http {{
  access_log off;
  client_body_temp_path {root}/temp/body;
  proxy_temp_path {root}/temp/proxy;
  fastcgi_temp_path {root}/temp/fastcgi;
  uwsgi_temp_path {root}/temp/uwsgi;
  scgi_temp_path {root}/temp/scgi;
  default_type application/octet-stream;
  server {{
    listen 80 backlog=1024;
    root {www};
  }}
}}
"""

CLIENT_ADDRESS = "10.77.0.1"
CLIENT_MAC = "02:77:00:00:00:01"


def ip(*args, namespace=None):
    command = ["ip", *args] if namespace is None else ["ip", "-n", namespace, *args]
    subprocess.run(command, check=True, timeout=30, stdin=subprocess.DEVNULL)


def link_address(device, namespace=None):
    command = ["ip", "link", "show", device]
    if namespace is not None:
        command = ["ip", "-n", namespace, "link", "show", device]
    text = subprocess.run(command, check=True, capture_output=True, timeout=30, text=True).stdout
    return re.search(r"link/ether ([0-9a-f:]+)", text).group(1)


def wait_for_file(path, seconds=10):
    deadline = time.monotonic() + seconds
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.02)
    return os.path.exists(path)


class FarNetwork:
    """`count` nginx servers serving `files` (a dict from a path to bytes),
    each `one_way` seconds away in each direction."""

    def __init__(self, count, files, one_way):
        # Outside the bench's namespace the bridges and routes would be the
        # machine's own: refuse to run there.
        with open("/etc/hosts") as hosts:
            if "www.bench.example" not in hosts.read():
                raise RuntimeError("run this through bench/run")
        self.count = count
        self.root = tempfile.mkdtemp(prefix="far-network-")
        self.processes = []
        self.namespaces = []
        try:
            self._write_files(files)
            self._make_client_bridge()
            for i in range(count):
                self._add_server(i, one_way)
            for i in range(count):
                if math.isnan(self.round_trip_ms(i, pings=1)):
                    raise RuntimeError(f"server {i} ({self.address(i)}) does not answer ping")
        except BaseException:
            self.stop()
            raise

    def address(self, i):
        return f"10.77.0.{10 + i}"

    def _write_files(self, files):
        self.www = os.path.join(self.root, "www")
        for path, data in files.items():
            full = os.path.join(self.www, path.lstrip("/"))
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(data)

    def _make_client_bridge(self):
        # An address of its own: a bridge otherwise takes its ports' lowest,
        # which changes as taps join and would leave the fixed entries wrong.
        ip("link", "add", "far0", "address", CLIENT_MAC, "type", "bridge")
        ip("addr", "add", f"{CLIENT_ADDRESS}/24", "dev", "far0")
        ip("link", "set", "far0", "up")

    def _start(self, command, log):
        process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=log, stderr=log)
        self.processes.append(process)
        return process

    def _add_server(self, i, one_way):
        namespace = f"far{i}"
        ip("netns", "add", namespace)
        self.namespaces.append(namespace)
        ip("link", "add", f"fv{i}", "type", "veth", "peer", "name", f"fs{i}")
        ip("link", "set", f"fs{i}", "netns", namespace)
        ip("addr", "add", f"{self.address(i)}/24", "dev", f"fs{i}", namespace=namespace)
        ip("link", "set", f"fs{i}", "up", namespace=namespace)
        ip("link", "set", "lo", "up", namespace=namespace)
        # The server's side: its veth and tap A on a bridge of their own.
        ip("link", "add", f"fb{i}", "type", "bridge")
        ip("tuntap", "add", f"fa{i}", "mode", "tap")
        ip("tuntap", "add", f"ft{i}", "mode", "tap")
        for device in (f"fv{i}", f"fa{i}"):
            ip("link", "set", device, "master", f"fb{i}")
        ip("link", "set", f"ft{i}", "master", "far0")
        for device in (f"fv{i}", f"fa{i}", f"ft{i}", f"fb{i}"):
            ip("link", "set", device, "up")
        log = open(os.path.join(self.root, f"vde{i}.log"), "wb")
        hub = os.path.join(self.root, f"hub{i}")
        self._start(["vde_switch", "--hub", "--tap", f"fa{i}", "--sock", hub], log)
        if not wait_for_file(os.path.join(hub, "ctl")):
            raise RuntimeError(f"vde_switch {i} did not start")
        delay_ms = str(round(one_way * 1000))
        self._start(["wirefilter", "-v", f"{hub}:tap://ft{i}", "-d", delay_ms], log)
        self._fix_neighbours(i, namespace)
        self._start_nginx(i, namespace)

    def _fix_neighbours(self, i, namespace):
        ip("neigh", "replace", self.address(i), "lladdr", link_address(f"fs{i}", namespace),
           "dev", "far0", "nud", "permanent")
        ip("neigh", "replace", CLIENT_ADDRESS, "lladdr", CLIENT_MAC,
           "dev", f"fs{i}", "nud", "permanent", namespace=namespace)

    def _start_nginx(self, i, namespace):
        root = os.path.join(self.root, f"nginx{i}")
        os.makedirs(os.path.join(root, "temp"))
        conf = os.path.join(root, "nginx.conf")
        with open(conf, "w") as f:
            f.write(NGINX_CONFIG.format(root=root, www=self.www))
        log = open(os.path.join(root, "out.log"), "wb")
        self._start(["ip", "netns", "exec", namespace, "nginx", "-p", root, "-c", conf,
                     "-e", os.path.join(root, "error.log")], log)
        if not wait_for_file(os.path.join(root, "nginx.pid")):
            raise RuntimeError(f"nginx {i} did not start")

    def round_trip_ms(self, i, pings=5):
        """The mean round trip to server `i`, as ping measures it."""
        result = subprocess.run(["ping", "-n", "-q", "-c", str(pings), "-i", "0.2",
                                 self.address(i)], capture_output=True, text=True, timeout=30)
        found = re.search(r"= [\d.]+/([\d.]+)/", result.stdout)
        return float(found.group(1)) if found else float("nan")

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(10)
        for namespace in self.namespaces:
            subprocess.run(["ip", "netns", "delete", namespace], timeout=30)
        shutil.rmtree(self.root, True)
