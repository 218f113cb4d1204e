"""benchmarks -- runs the chosen benchmarks in a fresh work directory each.

Usage: python3 benchmarks.py BIN_DIR [many-links] [slow-hosts] [many-hosts] [start-up]
       [big-download]
       [big-page] [name-lookups] [link-floor] [true-delay]

Runs inside the private network namespace that bench/run makes. Exit code 0
when every goal was met, 1 otherwise.
"""

import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))

import big_download  # noqa: E402
import big_page  # noqa: E402
import link_floor  # noqa: E402
import many_hosts  # noqa: E402
import many_links  # noqa: E402
import name_lookups  # noqa: E402
import slow_hosts  # noqa: E402
import start_up  # noqa: E402
import true_delay  # noqa: E402

BENCHMARKS = {"many-links": many_links, "slow-hosts": slow_hosts, "many-hosts": many_hosts, "start-up": start_up,
              "big-download": big_download, "big-page": big_page,
              "name-lookups": name_lookups, "link-floor": link_floor, "true-delay": true_delay}


def main(argv):
    bin_dir = os.path.abspath(argv[0])
    chosen = argv[1:] or list(BENCHMARKS)
    all_met = True
    for name in chosen:
        work = tempfile.mkdtemp(prefix=f"bench-{name}-")
        try:
            all_met = BENCHMARKS[name].run(bin_dir, work) and all_met
        finally:
            shutil.rmtree(work, True)
    print("\nAll goals met." if all_met else "\nSome goals were not met.")
    return 0 if all_met else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
