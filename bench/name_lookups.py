"""name_lookups -- what looking names up costs sizetags on a far page.

2,000 links to 20 hosts that answer after 50 ms, the same page twice: once
with the hosts named in /etc/hosts (far-NN.bench.example), once with names
that only a name server answers (dns-NN.bench.example), after 50 ms, as one
that far away would (tests/counting_dns.py). Side by side in one hyperfine
call: sizetags on each page, and on the name server's page a copy of
sizetags whose pagefetch drops the addresses handed to it, so every run
looks its host up again. Prints the queries each run sent.
Needs the namespace of bench/run (hosts file and a resolv.conf of its own).
"""

import os
import shutil
import subprocess

import measure
from counting_dns import CountingDns, point_resolution_at_local_server
from delayed_server import DelayedServers

HOSTS = 20
LINKS = 2000
DELAY = 0.05
ADDRESSES = [f"127.0.0.{10 + i}" for i in range(HOSTS)]


def page_folder(work, name, prefix):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    urls = [f"http://{prefix}-{i % HOSTS:02d}.bench.example/files/f{i:04d}.zip"
            for i in range(LINKS)]
    measure.write_link_files(folder, urls)
    return os.path.join(name, "page.htm")


def sizetags_without_handing(bin_dir, work):
    folder = os.path.join(work, "plain")
    os.makedirs(folder)
    shutil.copy2(os.path.join(bin_dir, "sizetags"), folder)
    wrapper = os.path.join(folder, "pagefetch")
    measure.write(wrapper, "#!/bin/sh\nunset SIZETAGS_HOST_ADDRESSES\n"
                           f'exec "{os.path.join(bin_dir, "pagefetch")}" "$@"\n')
    os.chmod(wrapper, 0o755)
    return os.path.join(folder, "sizetags")


def queries_of(dns, command, work):
    before = dns.total()
    subprocess.run(command, cwd=work, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL)
    return dns.total() - before


def run(bin_dir, work):
    sizetags = os.path.join(bin_dir, "sizetags")
    hosts_page = page_folder(work, "hosts", "far")
    dns_page = page_folder(work, "dns", "dns")
    commands = {"sizetags, names in /etc/hosts": [sizetags, hosts_page],
                "sizetags, names from a name server": [sizetags, dns_page],
                "the same, every pagefetch looking up": [sizetags_without_handing(bin_dir, work),
                                                         dns_page]}
    table = {f"dns-{i:02d}.bench.example": address for i, address in enumerate(ADDRESSES)}
    servers = DelayedServers(ADDRESSES, delay=DELAY)
    dns = CountingDns(table, delay=DELAY)
    undo = point_resolution_at_local_server()
    try:
        timings = measure.compare(commands, work, prepare=["rm", "-f", "SIZETAGS.LOG"],
                                  runs=min(measure.RUNS, 3))
        queries = {label: queries_of(dns, command, work) for label, command in commands.items()}
    finally:
        undo()
        dns.stop()
        servers.stop()
    measure.print_timings(f"Name lookups: {LINKS} links to {HOSTS} hosts answering after "
                          f"{DELAY * 1000:.0f} ms, names from a name server {DELAY * 1000:.0f} ms"
                          " away or in /etc/hosts", timings)
    for label, count in queries.items():
        print(f"  {label:<44} {count:10d} queries")
    dns_time = timings["sizetags, names from a name server"][0]
    print(f"  every pagefetch looking up / looked up once: "
          f"{timings['the same, every pagefetch looking up'][0] / dns_time:.3f}")
    return measure.check_goal("names from a name server / names in /etc/hosts",
                              dns_time / timings["sizetags, names in /etc/hosts"][0], 1.1)
