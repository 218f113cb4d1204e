"""silent_dns -- a DNS server that reads every query and never answers.

For tests inside the private namespace of netns/run_in_netns with
netns/limits.hosts: the namespace's /etc/resolv.conf is pointed, for one
test, at a UDP socket on 127.0.0.1 that nobody answers from.
"""

import os
import socket
import subprocess
import tempfile


def in_private_namespace() -> bool:
    with open("/etc/hosts") as hosts:
        return "six.test.example" in hosts.read()


def start_silent_dns(test):
    """Points name resolution at a silent server until `test` ends; gives the
    server's socket, so a test can see that a query did come."""
    if not in_private_namespace():
        test.fail("run this test through netns/run_in_netns with netns/limits.hosts")
    dns = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    test.addCleanup(dns.close)
    dns.bind(("127.0.0.1", 53))
    conf = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
    conf.write("nameserver 127.0.0.1\noptions timeout:30 attempts:1\n")
    conf.close()
    test.addCleanup(os.remove, conf.name)
    subprocess.run(["mount", "--bind", conf.name, "/etc/resolv.conf"], check=True, timeout=10)
    test.addCleanup(subprocess.run, ["umount", "/etc/resolv.conf"], check=True, timeout=10)
    return dns
