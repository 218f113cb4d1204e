"""slow_hosts -- sizetags on 200 links to two hosts that answer after 100 ms.

Measuring side by side (the default) against one link after another
(SIZETAGS_PARALLEL=1), against curl doing the same 200 HEAD requests in
parallel (--parallel-max 8, with and without --parallel-immediate) and in a
loop, and against the floor of six requests at once per host. Needs the namespace of bench/run, whose hosts file names the two hosts.
"""

import measure
from delayed_server import time_on_far_hosts

HOSTS = {"far-a.bench.example": "127.0.0.2", "far-b.bench.example": "127.0.0.3"}
LINKS = 200
DELAY = 0.1


def peers(sizetags):
    return {"sizetags, side by side": [sizetags, "page.htm"],
            "sizetags, SIZETAGS_PARALLEL=1": ["env", "SIZETAGS_PARALLEL=1", sizetags, "page.htm"],
            "curl -sI --parallel --parallel-max 8": [
                "curl", "-sI", "--parallel", "--parallel-max", "8", "-K", "urls.cfg"],
            "the same with --parallel-immediate": [
                "curl", "-sI", "--parallel", "--parallel-max", "8", "--parallel-immediate",
                "-K", "urls.cfg"],
            "loop of curl -sI": ["bash", "loop_curl.sh"]}


def run(bin_dir, work):
    timings = time_on_far_hosts(bin_dir, work, HOSTS, LINKS, DELAY, peers)
    measure.print_timings(f"Slow hosts: {LINKS} links to 2 hosts answering after "
                          f"{DELAY * 1000:.0f} ms", timings)
    parallel = timings["sizetags, side by side"][0]
    one_by_one = timings["sizetags, SIZETAGS_PARALLEL=1"][0]
    # Without --parallel-immediate curl first waits to see whether it can
    # multiplex, which an HTTP/1.0 server never allows; the faster form is
    # the one to beat.
    curl_parallel = min(timings["curl -sI --parallel --parallel-max 8"][0],
                        timings["the same with --parallel-immediate"][0])
    floor = LINKS / (6 * len(HOSTS)) * DELAY
    print(f"  floor at 6 per host: {floor * 1000:.0f} ms")
    met = measure.check_goal("side by side / one at a time", parallel / one_by_one, 0.1)
    met = measure.check_goal("side by side / floor", parallel / floor, 1.1) and met
    return measure.check_goal("side by side / curl --parallel", parallel / curl_parallel,
                              1.5) and met
