"""true_delay -- sizetags on 2,000 links to 20 nginx servers a true 50 ms away.

The servers sit behind wirefilter (see far_network), so every round trip,
the connection's and the request's, takes 50 ms, as on the wire. Side by
side in one hyperfine call:
- sizetags with its defaults on the page whose host names are in /etc/hosts;
- curl making the same 2,000 HEAD requests, 120 at once (six to each host,
  as sizetags does by default), each on a connection of its own, opened at
  once (--parallel-immediate: else curl holds each new transfer back to see
  whether it could share a connection, which Connection: close never lets it);
- sizetags on the same page with names that only a name server answers, 50 ms
  away (tests/counting_dns.py, answering after 50 ms);
- sizetags with SIZETAGS_PARALLEL=128 and =256, more threads than the
  hosts let run at once (120).
The floor is two round trips a link, six links to each host at once:
links / (6 x hosts) x 100 ms = 1,667 ms. Also prints the round trip that
ping measures while sizetags runs, as it grows when the machine is busy.
Needs the namespace of bench/run.
"""

import os
import subprocess
import tempfile

import measure
from counting_dns import CountingDns, point_resolution_at_local_server
from far_network import FarNetwork
from name_lookups import HOSTS, LINKS, page_folder

ROUND_TRIP = 0.05
PER_HOST = 6
# The page of bench/name_lookups.py: one file a link.
FILES = {f"/files/f{i:04d}.zip": b"z" * (100 + i) for i in range(LINKS)}


def name_far_hosts_in_hosts_file(network):
    """Mounts a hosts file that adds the far names; gives the function that undoes it."""
    with open("/etc/hosts") as f:
        text = f.read()
    text += "".join(f"{network.address(i)} tfar-{i:02d}.bench.example\n" for i in range(HOSTS))
    handle, path = tempfile.mkstemp(suffix=".hosts")
    with os.fdopen(handle, "w") as f:
        f.write(text)
    subprocess.run(["mount", "--bind", path, "/etc/hosts"], check=True, timeout=10)

    def undo():
        subprocess.run(["umount", "/etc/hosts"], check=True, timeout=10)
        os.remove(path)
    return undo


def round_trip_under_load(network, sizetags, folder):
    """The mean round trip to the first server while sizetags measures the page."""
    run = subprocess.Popen([sizetags, "page.htm"], cwd=folder, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL)
    try:
        return network.round_trip_ms(0, pings=8)
    finally:
        run.wait(120)


def sized_links(folder):
    with open(os.path.join(folder, "SIZETAGS.OUT"), "rb") as f:
        out = f.read()
    return out.count(b" Bytes") + out.count(b" KB")


def run(bin_dir, work):
    sizetags = os.path.join(bin_dir, "sizetags")
    page_folder(work, "hosts", "tfar")
    page_folder(work, "dns", "tdns")
    hosts_page, dns_page = os.path.join(work, "hosts"), os.path.join(work, "dns")
    network = FarNetwork(HOSTS, FILES, ROUND_TRIP / 2)
    undo_steps = []
    dns = None
    try:
        undo_steps.append(name_far_hosts_in_hosts_file(network))
        dns = CountingDns({f"tdns-{i:02d}.bench.example": network.address(i)
                           for i in range(HOSTS)}, delay=ROUND_TRIP)
        undo_steps.append(point_resolution_at_local_server())
        idle_trip = network.round_trip_ms(0)
        commands = {
            "sizetags, names in /etc/hosts": [sizetags, "hosts/page.htm"],
            "curl -sI --parallel-max 120, Connection: close": [
                "curl", "-sI", "--parallel", "--parallel-max", "120", "--parallel-immediate", "-H",
                "'Connection: close'", "-K", "hosts/urls.cfg"],
            "sizetags, names from a name server": [sizetags, "dns/page.htm"],
            # More threads than the hosts let run must cost nothing.
            "sizetags, SIZETAGS_PARALLEL=128": ["env", "SIZETAGS_PARALLEL=128", sizetags,
                                                "hosts/page.htm"],
            "sizetags, SIZETAGS_PARALLEL=256": ["env", "SIZETAGS_PARALLEL=256", sizetags,
                                                "hosts/page.htm"],
        }
        timings = measure.compare(commands, work,
                                  prepare=["rm", "-f", "hosts/SIZETAGS.LOG", "dns/SIZETAGS.LOG"])
        # The timed runs all write to the work folder; these two check the sizes.
        loaded_trip = round_trip_under_load(network, sizetags, hosts_page)
        subprocess.run([sizetags, "page.htm"], cwd=dns_page, check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
        sized = {"hosts": sized_links(hosts_page), "dns": sized_links(dns_page)}
    finally:
        for undo in reversed(undo_steps):
            undo()
        if dns is not None:
            dns.stop()
        network.stop()
    measure.print_timings(f"True delay: {LINKS} links to {HOSTS} nginx servers "
                          f"{ROUND_TRIP * 1000:.0f} ms away (wirefilter)", timings)
    print(f"  round trip (ping): {idle_trip:.1f} ms idle, {loaded_trip:.1f} ms while sizetags "
          f"runs; links sized: {sized['hosts']} (/etc/hosts), {sized['dns']} (name server)")
    ours = timings["sizetags, names in /etc/hosts"][0]
    floor = LINKS / (PER_HOST * HOSTS) * 2 * ROUND_TRIP
    curl = timings["curl -sI --parallel-max 120, Connection: close"][0]
    print(f"  floor: {floor * 1000:.0f} ms; sizetags / floor {ours / floor:.3f}, "
          f"sizetags / curl {ours / curl:.3f}")
    met = measure.check_goal("sizetags / the nearer of its floor and curl",
                             min(ours / floor, ours / curl), 1.1)
    met = measure.check_goal("links left without a size", 2 * LINKS - sum(sized.values()),
                             0) and met
    print(f"  SIZETAGS_PARALLEL=256 / 128: "
          f"{timings['sizetags, SIZETAGS_PARALLEL=256'][0] / timings['sizetags, SIZETAGS_PARALLEL=128'][0]:.3f}")
    dns_time = timings["sizetags, names from a name server"][0]
    return measure.check_goal("names from a name server / names in /etc/hosts",
                              dns_time / ours, 1.1) and met
