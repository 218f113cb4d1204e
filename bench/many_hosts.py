"""many_hosts -- sizetags on 2,000 links to 20 hosts that answer after 50 ms.

The default side by side against curl doing the same 2,000 HEAD requests with
64 at once (--parallel --parallel-immediate --parallel-max 64), and against
the floor of as many requests at once as the default allows (64, and six
per host): links / min(64, 6 x hosts) x delay.
Needs the namespace of bench/run, whose hosts file names the hosts.
"""

import measure
from delayed_server import time_on_far_hosts

HOSTS = {f"far-{i:02d}.bench.example": f"127.0.0.{10 + i}" for i in range(20)}
LINKS = 2000
DELAY = 0.05


def peers(sizetags):
    return {"sizetags, side by side": [sizetags, "page.htm"],
            "curl -sI --parallel-immediate --parallel-max 64": [
                "curl", "-sI", "--parallel", "--parallel-max", "64", "--parallel-immediate",
                "-K", "urls.cfg"]}


def run(bin_dir, work):
    timings = time_on_far_hosts(bin_dir, work, HOSTS, LINKS, DELAY, peers)
    measure.print_timings(f"Many far hosts: {LINKS} links to {len(HOSTS)} hosts answering "
                          f"after {DELAY * 1000:.0f} ms", timings)
    ours = timings["sizetags, side by side"][0]
    floor = LINKS / min(64, 6 * len(HOSTS)) * DELAY
    print(f"  floor at 64 at once: {floor * 1000:.0f} ms; side by side / floor: "
          f"{ours / floor:.3f}")
    return measure.check_goal("side by side / curl --parallel-max 64",
                              ours / timings["curl -sI --parallel-immediate --parallel-max 64"][0],
                              1.1)
