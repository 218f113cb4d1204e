"""test_host_lookups -- a host of the page is looked up once a run and its
addresses handed to the pagefetch runs for it, inside a private network
namespace (netns/limits.hosts) whose name server counts the queries; the
console, the page, the log and the files stay those of a run where every
pagefetch looks its host up again."""

import os
import shutil
import subprocess
import time

from counting_dns import start_counting_dns
from e2e_support import (ONE_AT_A_TIME, PAGEFETCH, SIZETAGS, TIME_FACTOR, crlf, files_of,
                          mask_run_time)
from pagefetch_support import PagefetchTest
from scripted_http_server import Reply, ScriptedHttpServer

A_QUERY, AAAA_QUERY = 1, 28
HOSTS = {"a.dns.test.example": "127.0.0.1", "b.dns.test.example": "127.0.0.1"}
MANY_HOSTS = {f"h{i}.dns.test.example": "127.0.0.1" for i in range(20)}
MISSING = "missing.dns.test.example"
SILENT = "silent.dns.test.example"
VARIABLE = "SIZETAGS_HOST_ADDRESSES"


def ok(length):
    return Reply(crlf("HTTP/1.0 200 OK", f"Content-Length: {length}", ""))


class SizetagsLookupTest(PagefetchTest):

    def setUp(self):
        super().setUp()
        self.dns = start_counting_dns(self, {**HOSTS, **MANY_HOSTS, SILENT: None})

    def sizetags_without_handing(self):
        """A copy of sizetags whose pagefetch beside it is a wrapper that
        drops the handed addresses, so every run looks its host up."""
        folder = self.path("plain-programs")
        os.makedirs(folder)
        shutil.copy2(SIZETAGS, os.path.join(folder, "sizetags"))
        wrapper = os.path.join(folder, "pagefetch")
        with open(wrapper, "w") as f:
            f.write(f'#!/bin/sh\nunset {VARIABLE}\nexec "{PAGEFETCH}" "$@"\n')
        os.chmod(wrapper, 0o755)
        return os.path.join(folder, "sizetags")

    def run_sizetags(self, program, folder, page, env=None):
        os.makedirs(folder)
        with open(os.path.join(folder, "p.htm"), "wb") as f:
            f.write(crlf("<p><mb>MB?</mb></p>", *page))
        self.dns.reset()
        merged = dict(os.environ, **(env or {}))
        merged = {name: value for name, value in merged.items() if value is not None}
        result = subprocess.run([program, "p.htm"], cwd=folder, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=120, env=merged)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        counts = {name: (self.dns.count(name, A_QUERY), self.dns.count(name, AAAA_QUERY))
                  for name in (*HOSTS, MISSING)}
        return mask_run_time(result.stdout), files_of(folder), counts

    def test_one_query_set_a_host_and_the_run_unchanged(self):
        server = self.serve({})
        port = server.port
        script = {f"/a{i}": ok(1000 + i) for i in range(5)}
        script.update({f"/b{i}": ok(2000 + i) for i in range(3)})
        # A redirection elsewhere is looked up by pagefetch, as ever.
        script["/moved"] = Reply(crlf("HTTP/1.0 302 Found",
                                      f"Location: http://b.dns.test.example:{port}/b0", ""))
        for key, reply in script.items():
            server.set_reply(key, reply)
        a, b = f"http://a.dns.test.example:{port}", f"http://b.dns.test.example:{port}"
        links = [f"{a}/a{i}" for i in range(5)] + [f"{b}/b{i}" for i in range(3)]
        links += [f"{a}/moved", f"http://{MISSING}:{port}/x", f"http://{MISSING}:{port}/y"]
        page = [f'<a href="{link}">MB?</a>' for link in links]

        handed = self.run_sizetags(SIZETAGS, self.path("handed"), page)
        plain = self.run_sizetags(self.sizetags_without_handing(), self.path("plain"), page)

        self.assertEqual(handed[0], plain[0])  # the console
        self.assertEqual(handed[1], plain[1])  # page, log, copy and result files
        self.assertIn(b"1.004 Bytes", handed[1]["SIZETAGS.OUT"])
        # One query set a host, plus b's for the redirection; the name that
        # does not resolve is asked again by each of its links, as ever.
        self.assertEqual(handed[2], {"a.dns.test.example": (1, 1), "b.dns.test.example": (2, 2),
                                     MISSING: (3, 3)})
        # Without the handoff every pagefetch run asks (sizetags asked once too).
        self.assertEqual(plain[2], {"a.dns.test.example": (7, 7), "b.dns.test.example": (5, 5),
                                    MISSING: (3, 3)})

    def test_spellings_of_one_host_share_its_six_at_once(self):
        # No length of 0: that one the download run would check.
        # The namespace's own port 80, so the default port can go unwritten.
        server = ScriptedHttpServer({f"/f{i}": Reply(crlf("HTTP/1.0 200 OK",
                                                          f"Content-Length: {i + 1}", ""),
                                                     stall=0.3)
                                     for i in range(14)}, port=80).start()
        self.addCleanup(server.stop)
        spellings = ["a.dns.test.example", "A.DNS.Test.Example:80", "a.dns.test.example:080"]
        page = [f'<a href="http://{spellings[i % 3]}/f{i}">MB?</a>' for i in range(14)]
        self.run_sizetags(SIZETAGS, self.path("run"), page)
        self.assertEqual(len(server.requests), 14)
        self.assertLessEqual(server.most_connections_at_once, 1 if ONE_AT_A_TIME else 6)

    def test_a_silent_name_server_costs_one_connect_limit_more_at_most(self):
        page = [f'<a href="http://{SILENT}/f{i}">MB?</a>' for i in range(3)]
        # Longer than the resolver's own 2 s (counting_dns), so no lookup is
        # left running behind a deadline, whatever waits for it at exit.
        limit = 2.5
        env = {"PAGEFETCH_CONNECT_TIMEOUT_MS": str(int(limit * 1000))}
        runs = {}
        for name, program in (("handed", SIZETAGS), ("plain", self.sizetags_without_handing())):
            started = time.monotonic()
            console, files, _ = self.run_sizetags(program, self.path(name), page, env)
            runs[name] = (console, files, time.monotonic() - started)
        self.assertEqual(runs["handed"][:2], runs["plain"][:2])
        self.assertEqual(runs["handed"][1]["SIZETAGS.LOG"].count(b"not existent"), 3)
        print(f"\n  silent name server: {runs['handed'][2]:.2f} s, without handing "
              f"{runs['plain'][2]:.2f} s", end=" ")
        # Each run of pagefetch waits out its limit as ever (three at once
        # side by side), and sizetags's own lookup adds that limit once.
        as_ever = limit * (3 if ONE_AT_A_TIME else 1)
        self.assertLess(runs["handed"][2], as_ever + limit + 1.5 * TIME_FACTOR)

    def stalled_links(self, hosts, links_a_host, stall):
        server = self.serve({f"/f{i}": Reply(crlf("HTTP/1.0 200 OK", f"Content-Length: {i + 1}",
                                                  ""), stall=stall)
                             for i in range(links_a_host)})
        page = [f'<a href="http://{host}:{server.port}/f{i}">MB?</a>'
                for i in range(links_a_host) for host in hosts]
        return server, page

    def test_the_per_host_limit_is_a_setting(self):
        server, page = self.stalled_links(["a.dns.test.example"], 24, 0.3)
        self.run_sizetags(SIZETAGS, self.path("run"), page, {"SIZETAGS_PER_HOST": "10"})
        self.assertEqual(len(server.requests), 24)
        if ONE_AT_A_TIME:
            self.assertEqual(server.most_connections_at_once, 1)
        else:
            self.assertLessEqual(server.most_connections_at_once, 10)
            self.assertGreater(server.most_connections_at_once, 6)

    def test_by_default_six_a_host_of_the_page_at_once(self):
        # 20 hosts at 6 each: more than the least total of 64. The default
        # is what this is about, in both runs of the suite.
        server, page = self.stalled_links(MANY_HOSTS, 7, 1.0)
        self.run_sizetags(SIZETAGS, self.path("run"), page, {"SIZETAGS_PARALLEL": None})
        self.assertEqual(len(server.requests), 140)
        self.assertLessEqual(server.most_connections_at_once, 120)
        self.assertGreater(server.most_connections_at_once, 64)


class PagefetchHandedAddressesTest(PagefetchTest):
    """pagefetch run from this test, which names itself as the parent."""

    def setUp(self):
        super().setUp()
        self.dns = start_counting_dns(self, HOSTS)
        self.server = self.serve({"/f": ok(3)})

    def loud_run(self, url, env):
        self.clear()
        self.dns.reset()
        result = self.pagefetch("-head", url, env=env)
        return result.returncode, result.stdout, self.dns.count("a.dns.test.example")

    def test_handed_addresses_are_used_for_exactly_their_host(self):
        url = f"http://a.dns.test.example:{self.server.port}/f"
        parent = str(os.getpid())
        looked_up = self.loud_run(url, {})
        self.assertEqual(looked_up[0], 0)
        self.assertIn(b"IP:  16777343\r\n", looked_up[1])
        self.assertEqual(looked_up[2], 1)
        cases = [
            # environment, queries for a.dns.test.example
            ({VARIABLE: "a.dns.test.example 127.0.0.1", "SIZETAGS_PARENT_PID": parent}, 0),
            # run by hand: the variable is not ours
            ({VARIABLE: "a.dns.test.example 127.0.0.1"}, 1),
            ({VARIABLE: "a.dns.test.example 127.0.0.1", "SIZETAGS_PARENT_PID": "x"}, 1),
            # another host, another spelling, a malformed value
            ({VARIABLE: "b.dns.test.example 127.0.0.1", "SIZETAGS_PARENT_PID": parent}, 1),
            ({VARIABLE: "A.dns.test.example 127.0.0.1", "SIZETAGS_PARENT_PID": parent}, 1),
            ({VARIABLE: "a.dns.test.example 127.0.0.01", "SIZETAGS_PARENT_PID": parent}, 1),
            ({VARIABLE: "a.dns.test.example", "SIZETAGS_PARENT_PID": parent}, 1),
        ]
        for env, queries in cases:
            with self.subTest(env=env):
                self.assertEqual(self.loud_run(url, env), (0, looked_up[1], queries))
