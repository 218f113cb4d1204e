"""many_links -- sizetags on a page of 1,000 http links to the local nginx.

Compared side by side with what a user who wants 1,000 sizes would pick: the
loops of one curl or wget process per URL, and the strong peers that do every
URL in one process (wget --spider -i, curl -sI -K, curl --parallel, xargs -P
over curl, a link checker with its per-host throttle lifted), with a loop of
1,000 starts of /bin/true as the floor of one process per link. Then the same
page in a folder that also holds 3,000 other files. Needs nginx_server's
namespace (see bench/run).
"""

import os

import measure
from nginx_server import NginxServer

HOST = "www.bench.example"
LINKS = 1000
CROWD = 3000
# The link checker keeps to a few requests per second per host unless the
# server answers with this header and its configuration allows more.
LINK_CHECKER_HEADER = "location /files/ { add_header LinkChecker lifted; }"
LINK_CHECKER_RC = "[checking]\nmaxrequestspersecond=100000\nthreads=16\n"


write = measure.write


def make_work_dir(work, urls):
    measure.write_link_files(work, urls)
    write(os.path.join(work, "linkcheckerrc"), LINK_CHECKER_RC)
    write(os.path.join(work, "loop_wget.sh"),
          'while read -r url; do wget -q --spider "$url" >/dev/null; done < urls.txt\n')
    write(os.path.join(work, "loop_true.sh"), "for i in $(seq %d); do /bin/true; done\n" % LINKS)
    write(os.path.join(work, "xargs_curl.sh"), "xargs -P 16 -n 1 curl -sI < urls.txt >/dev/null\n")


def check_annotated(work):
    with open(os.path.join(work, "SIZETAGS.OUT"), "rb") as f:
        out = f.read()
    sized = out.count(b" Bytes") + out.count(b" KB") + out.count(b" MB")
    if b"[size]</li>" in out or sized < LINKS:
        raise RuntimeError(f"sizetags left links without a size ({sized} sized)")


def peer_commands(sizetags):
    return {
        "sizetags, side by side": [sizetags, "page.htm"],
        "sizetags, SIZETAGS_PARALLEL=1": ["env", "SIZETAGS_PARALLEL=1", sizetags, "page.htm"],
        "loop of curl -sI": ["bash", "loop_curl.sh"],
        "loop of wget -q --spider": ["bash", "loop_wget.sh"],
        "loop of /bin/true (floor)": ["bash", "loop_true.sh"],
        "wget -q --spider -i urls.txt": ["wget", "-q", "--spider", "-i", "urls.txt"],
        "curl -sI -K urls.cfg": ["curl", "-sI", "-K", "urls.cfg"],
        "curl -sI --parallel(-immediate) -K": [
            "curl", "-sI", "--parallel", "--parallel-max", "16", "--parallel-immediate", "-K",
            "urls.cfg"],
        "xargs -P 16 -n 1 curl -sI": ["bash", "xargs_curl.sh"],
        "linkchecker -t 16 (throttle lifted)": [
            "linkchecker", "-f", "linkcheckerrc", "--check-extern", "--no-robots", "-r", "1",
            "-t", "16", "--no-status", "-o", "none", "page.htm"],
    }


def crowd_folder(work):
    crowd = os.path.join(work, "crowd")
    os.mkdir(crowd)
    for name in ("page.htm",):
        os.link(os.path.join(work, name), os.path.join(crowd, name))
    for i in range(CROWD):
        write(os.path.join(crowd, f"other-file-{i:05d}.html"), "<p>another page</p>\n")
    return crowd


def write_crowd_script(work, sizetags):
    # hyperfine runs commands without a shell, so the change of folder needs one.
    write(os.path.join(work, "run_in_crowd.sh"), f"cd crowd && exec {sizetags} page.htm\n")


def check_goals(timings, crowded, empty):
    mean = {label: value[0] for label, value in timings.items()}
    one_by_one = mean["sizetags, SIZETAGS_PARALLEL=1"]
    met = measure.check_goal("one at a time / loop of wget --spider",
                             one_by_one / mean["loop of wget -q --spider"], 0.4)
    met = measure.check_goal("one at a time / loop of /bin/true",
                             one_by_one / mean["loop of /bin/true (floor)"], 2.5) and met
    met = measure.check_goal("side by side / curl -sI -K urls.cfg",
                             mean["sizetags, side by side"] / mean["curl -sI -K urls.cfg"],
                             3.0) and met
    for label in ("wget -q --spider -i urls.txt", "curl -sI --parallel(-immediate) -K",
                  "xargs -P 16 -n 1 curl -sI", "linkchecker -t 16 (throttle lifted)"):
        print(f"  {'side by side / ' + label:<58} {mean['sizetags, side by side'] / mean[label]:8.3f}")
    return measure.check_goal("3,000 other files in the folder / empty folder",
                              crowded / empty, 1.15) and met


def run(bin_dir, work):
    files = {f"/files/f{i:04d}.zip": b"z" * (100 + 37 * i) for i in range(LINKS)}
    urls = [f"http://{HOST}{path}" for path in files]
    server = NginxServer(HOST, files, locations=LINK_CHECKER_HEADER)
    sizetags = os.path.join(bin_dir, "sizetags")
    try:
        make_work_dir(work, urls)
        # Run as root, the link checker drops to an unprivileged user, which
        # must still read the page.
        os.chmod(work, 0o755)
        timings = measure.compare(peer_commands(sizetags), work,
                                  prepare=["rm", "-f", "SIZETAGS.LOG"])
        check_annotated(work)
        crowd_folder(work)
        write_crowd_script(work, sizetags)
        folders = measure.compare(
            {"sizetags, empty folder": [sizetags, "page.htm"],
             "sizetags, 3,000 other files": ["bash", "run_in_crowd.sh"]},
            work, prepare=["rm", "-f", "SIZETAGS.LOG", "crowd/SIZETAGS.LOG"])
        peak = measure.peak_memory_kib([sizetags, "page.htm"], work)
        faults = measure.minor_page_faults([sizetags, "page.htm"], work)
    finally:
        server.stop()
    measure.print_timings("Many links: 1,000 http links on the local nginx", timings)
    measure.print_timings("A crowded folder: the same page beside 3,000 other files", folders)
    print(f"  peak memory of sizetags: {peak} KiB")
    met = measure.check_goal("peak memory, MiB (its longest line is under 100 bytes)",
                             peak / 1024, 16)
    met = measure.check_goal("page faults per link, pagefetch runs included",
                             faults / LINKS, 150) and met
    return check_goals(timings, folders["sizetags, 3,000 other files"][0],
                       folders["sizetags, empty folder"][0]) and met
