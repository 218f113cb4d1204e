"""link_floor -- sizetags on 1,000 local links against its floor, then on 100,000.

The floor of 1,000 links whose HEAD answer states a length is 1,000 runs of
pagefetch -head, started six at a time (the most sizetags asks of one host)
by bench/launcher, each place in a folder of its own, by the server's
address, so no name lookup is counted. sizetags measures 1,000 links to the
same server with its defaults, timed side by side with the floor. Then one
run on a page of 100,000 links (the same files, each link made distinct by
its query): its peak memory, and its time per link against the 1,000-link
run's. Needs nginx_server's namespace (see bench/run).
"""

import os
import re
import subprocess
import time

import measure
from nginx_server import NginxServer

HOST = "www.bench.example"
FILES = 1000
BIG_PAGE_LINKS = 100000
AT_ONCE = 6


def page_urls(count):
    return [f"http://{HOST}/files/f{i % FILES:04d}.zip?n={i}" for i in range(count)]


def sized_links(work):
    with open(os.path.join(work, "SIZETAGS.OUT"), "rb") as f:
        out = f.read()
    return out.count(b" Bytes") + out.count(b" KB")


def timed_with_peak(command, cwd):
    """Wall time in seconds and peak resident set size in KiB of one run."""
    start = time.monotonic()
    result = subprocess.run(["/usr/bin/time", "-v", *command], cwd=cwd, check=True,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    elapsed = time.monotonic() - start
    peak = int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))
    return elapsed, peak


def against_floor(bin_dir, work):
    sizetags = os.path.join(bin_dir, "sizetags")
    floor = [os.path.join(bin_dir, "bench_launcher"), str(FILES), str(AT_ONCE),
             os.path.join(bin_dir, "pagefetch"), "-head", "===http://127.0.0.1/files/f0000.zip"]
    measure.write_link_files(work, page_urls(FILES))
    timings = measure.compare(
        {"sizetags, 1,000 links": [sizetags, "page.htm"],
         f"pagefetch -head, 1,000 runs {AT_ONCE} at once": floor},
        work, prepare=["rm", "-f", "SIZETAGS.LOG"])
    if sized_links(work) < FILES:
        raise RuntimeError("sizetags left links of the 1,000 without a size")
    return timings


def big_page(bin_dir, work):
    big = os.path.join(work, "big")
    os.mkdir(big)
    measure.write_link_files(big, page_urls(BIG_PAGE_LINKS))
    elapsed, peak = timed_with_peak([os.path.join(bin_dir, "sizetags"), "page.htm"], big)
    return elapsed, peak, sized_links(big)


def run(bin_dir, work):
    files = {f"/files/f{i:04d}.zip": b"z" * (100 + 37 * i) for i in range(FILES)}
    server = NginxServer(HOST, files)
    try:
        timings = against_floor(bin_dir, work)
        measure.print_timings("Links against their floor: 1,000 http links on the local nginx",
                              timings)
        big_elapsed, big_peak, big_sized = big_page(bin_dir, work)
    finally:
        server.stop()
    small = timings["sizetags, 1,000 links"][0]
    floor = timings[f"pagefetch -head, 1,000 runs {AT_ONCE} at once"][0]
    per_link_small = small / FILES
    per_link_big = big_elapsed / BIG_PAGE_LINKS
    print(f"  100,000 links: {big_elapsed:.1f} s, {per_link_big * 1e6:.0f} us a link "
          f"(1,000 links: {per_link_small * 1e6:.0f} us), peak memory {big_peak} KiB, "
          f"{big_sized} links sized", flush=True)
    met = measure.check_goal("sizetags / its floor", small / floor, 1.25)
    met = measure.check_goal("links of the 100,000 left without a size",
                             BIG_PAGE_LINKS - big_sized, 0) and met
    met = measure.check_goal("peak memory of 100,000 links, MiB", big_peak / 1024, 32) and met
    return measure.check_goal("time a link, 100,000 / 1,000 links", per_link_big / per_link_small,
                              1.10) and met
