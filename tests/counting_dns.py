"""counting_dns -- a DNS server that answers from a table and counts queries.

For tests inside the private namespace of netns/run_in_netns: the
namespace's /etc/resolv.conf is pointed, for one test, at a UDP socket on
127.0.0.1 that answers A queries from a table, AAAA queries for a known name
with no address, and anything else with "no such name".
"""

import collections
import heapq
import os
import socket
import struct
import subprocess
import tempfile
import threading
import time

# Bounds of the serving loop: it never runs past these however a test ends.
MOST_QUERIES = 100_000
MOST_SECONDS = 600


def question_of(packet):
    """(name, type, end of the question) of a query; None for a malformed one."""
    labels, at = [], 12
    while at < len(packet) and len(labels) < 128:
        size = packet[at]
        if size == 0:
            if at + 5 > len(packet):
                return None
            qtype = struct.unpack("!H", packet[at + 1:at + 3])[0]
            return ".".join(labels).lower(), qtype, at + 5
        labels.append(packet[at + 1:at + 1 + size].decode("ascii", "replace"))
        at += 1 + size
    return None


def answer_to(packet, table):
    question = question_of(packet)
    if len(packet) < 12 or question is None:
        return None, None
    name, qtype, end = question
    if name in table and table[name] is None:
        return None, (name, qtype)  # a name whose server never answers
    known = name in table
    flags = 0x8180 if known else 0x8183  # a response, recursion; NXDOMAIN when unknown
    records = [table[name]] if known and qtype == 1 else []
    head = packet[:2] + struct.pack("!HHHHH", flags, 1, len(records), 0, 0)
    body = packet[12:end]
    for address in records:
        body += struct.pack("!HHHIH", 0xC00C, 1, 1, 60, 4) + socket.inet_aton(address)
    return head + body, (name, qtype)


class CountingDns:
    """Serves `table` (name -> IPv4 address, or None for a name never
    answered) until stopped; `queries` counts
    (name, type) pairs, 1 for A and 28 for AAAA. Each answer leaves `delay`
    seconds after its query, as from a name server that far away, without
    holding up the queries that come meanwhile."""

    def __init__(self, table, delay=0.0):
        self.delay = delay
        self.due = []  # (time, order, reply, peer), the answers not sent yet
        self.table = {name.lower(): address for name, address in table.items()}
        self.queries = collections.Counter()
        self.lock = threading.Lock()
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind(("127.0.0.1", 53))
        self.stopping = False
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def _send_due(self):
        while self.due and self.due[0][0] <= time.monotonic():
            _, _, reply, peer = heapq.heappop(self.due)
            self.socket.sendto(reply, peer)

    def _serve(self):
        ends = time.monotonic() + MOST_SECONDS
        for order in range(MOST_QUERIES):
            if self.stopping or time.monotonic() > ends:
                return
            self._send_due()
            wait = self.due[0][0] - time.monotonic() if self.due else 0.2
            self.socket.settimeout(min(0.2, max(wait, 0.0001)))
            try:
                packet, peer = self.socket.recvfrom(4096)
            except socket.timeout:
                continue
            except OSError:
                return
            reply, question = answer_to(packet, self.table)
            if question is None:
                continue
            with self.lock:
                self.queries[question] += 1
            if reply is None:
                continue
            heapq.heappush(self.due, (time.monotonic() + self.delay, order, reply, peer))

    def total(self):
        with self.lock:
            return sum(self.queries.values())

    def count(self, name, qtype=1):
        with self.lock:
            return self.queries[(name.lower(), qtype)]

    def reset(self):
        with self.lock:
            self.queries.clear()

    def stop(self):
        self.stopping = True
        self.thread.join(timeout=5)
        self.socket.close()


def point_resolution_at_local_server():
    """Mounts a resolv.conf naming 127.0.0.1; gives the function that undoes it.
    Only inside a private namespace: the mount is the namespace's own."""
    conf = tempfile.NamedTemporaryFile("w", suffix=".conf", delete=False)
    # A name never answered fails within 2 s, as a test may want it to end
    # before a program's deadline.
    conf.write("nameserver 127.0.0.1\noptions timeout:2 attempts:1\n")
    conf.close()
    subprocess.run(["mount", "--bind", conf.name, "/etc/resolv.conf"], check=True, timeout=10)

    def undo():
        subprocess.run(["umount", "/etc/resolv.conf"], check=True, timeout=10)
        os.remove(conf.name)
    return undo


def start_counting_dns(test, table):
    """Points name resolution at a counting server until `test` ends."""
    with open("/etc/hosts") as hosts:
        if "six.test.example" not in hosts.read():
            test.fail("run this test through netns/run_in_netns with netns/limits.hosts")
    dns = CountingDns(table)
    test.addCleanup(dns.stop)
    test.addCleanup(point_resolution_at_local_server())
    return dns
