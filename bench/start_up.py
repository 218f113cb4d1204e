"""start_up -- what one run of each program costs, against /bin/true.

sizetags on an empty page (it stops at the missing-page message) and
pagefetch with no argument (it stops at its usage message, its wait ending
at once on a closed input) do little more than start and end, so their time
against /bin/true's shows the cost of loading and setting up.

Then what a whole pagefetch run costs, a HEAD request to the local nginx by
its address, as a probe makes it: 1,000 runs in a shell loop against the
same loop of /bin/true, and 1,000 runs started 12 at once by a minimal
launcher (bench/launcher.cc: posix_spawn and wait, nothing else) against
the launcher starting /bin/true. Needs nginx_server's namespace (see
bench/run).
"""

import os

import measure
from nginx_server import NginxServer

HOST = "www.bench.example"
RUNS_PER_LOOP = 1000
AT_ONCE = 12
URL = "===http://127.0.0.1/f"


def start_alone(bin_dir, work):
    open(os.path.join(work, "empty.htm"), "wb").close()
    timings = measure.compare(
        {"sizetags empty.htm": [os.path.join(bin_dir, "sizetags"), "empty.htm"],
         "pagefetch (no argument)": [os.path.join(bin_dir, "pagefetch")],
         "/bin/true": ["/bin/true"]},
        work, runs=max(measure.RUNS, 50))
    measure.print_timings("Start-up: one start of each program", timings)
    floor = timings["/bin/true"][0]
    met = measure.check_goal("sizetags empty.htm / /bin/true",
                             timings["sizetags empty.htm"][0] / floor, 1.5)
    return measure.check_goal("pagefetch / /bin/true",
                              timings["pagefetch (no argument)"][0] / floor, 1.5) and met


def loop_script(program):
    return "for i in $(seq %d); do %s -head %s; done\n" % (RUNS_PER_LOOP, program, URL)


def many_runs(bin_dir, work):
    pagefetch = os.path.join(bin_dir, "pagefetch")
    launcher = os.path.join(bin_dir, "bench_launcher")
    measure.write(os.path.join(work, "loop_pagefetch.sh"), loop_script(pagefetch))
    measure.write(os.path.join(work, "loop_true.sh"), loop_script("/bin/true"))
    at_once = [launcher, str(RUNS_PER_LOOP), str(AT_ONCE)]
    server = NginxServer(HOST, {"/f": b"f" * 1234})
    try:
        timings = measure.compare(
            {"shell loop of pagefetch -head": ["bash", "loop_pagefetch.sh"],
             "shell loop of /bin/true": ["bash", "loop_true.sh"],
             f"pagefetch -head, {AT_ONCE} at once": at_once + [pagefetch, "-head", URL],
             f"/bin/true, {AT_ONCE} at once": at_once + ["/bin/true"]},
            work)
    finally:
        server.stop()
    measure.print_timings(f"pagefetch runs: {RUNS_PER_LOOP} HEAD requests to the local nginx",
                          timings)
    mean = {label: value[0] for label, value in timings.items()}
    met = measure.check_goal("shell loop: pagefetch / /bin/true",
                             mean["shell loop of pagefetch -head"]
                             / mean["shell loop of /bin/true"], 1.5)
    return measure.check_goal(f"{AT_ONCE} at once: pagefetch / /bin/true",
                              mean[f"pagefetch -head, {AT_ONCE} at once"]
                              / mean[f"/bin/true, {AT_ONCE} at once"], 2.0) and met


def run(bin_dir, work):
    met = start_alone(bin_dir, work)
    return many_runs(bin_dir, work) and met
