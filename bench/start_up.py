"""start_up -- what one start of each program costs, against /bin/true.

sizetags on an empty page (it stops at the missing-page message) and
pagefetch with no argument (it stops at its usage message, its wait ending
at once on a closed input) do little more than start and end, so their time
against /bin/true's shows the cost of loading and setting up.
"""

import os

import measure


def run(bin_dir, work):
    open(os.path.join(work, "empty.htm"), "wb").close()
    timings = measure.compare(
        {"sizetags empty.htm": [os.path.join(bin_dir, "sizetags"), "empty.htm"],
         "pagefetch (no argument)": [os.path.join(bin_dir, "pagefetch")],
         "/bin/true": ["/bin/true"]},
        work, runs=max(measure.RUNS, 50))
    measure.print_timings("Start-up: one start of each program", timings)
    floor = timings["/bin/true"][0]
    met = measure.check_goal("sizetags empty.htm / /bin/true",
                             timings["sizetags empty.htm"][0] / floor, 2.0)
    return measure.check_goal("pagefetch / /bin/true",
                              timings["pagefetch (no argument)"][0] / floor, 1.5) and met
