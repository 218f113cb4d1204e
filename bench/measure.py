"""measure -- side-by-side timings with hyperfine, peak memory with time -v.

Shared by the benchmark scripts of this directory. Every timing runs the
commands of one comparison in one hyperfine call, so they share the same
machine state, and every result is printed as a ratio to its reference.
"""

import json
import os
import re
import subprocess
import tempfile

RUNS = int(os.environ.get("BENCH_RUNS", "5"))


def compare(commands, cwd, prepare=None, runs=RUNS):
    """Times `commands` (a dict from a label to an argument list) side by side
    in `cwd`; gives a dict from each label to (mean, standard deviation) in
    seconds. `prepare` runs before every timed run and is not counted."""
    handle, export = tempfile.mkstemp(suffix=".json")
    os.close(handle)
    arguments = ["hyperfine", "--shell=none", "--warmup", "1", "--runs", str(runs),
                 "--style", "basic", "--export-json", export]
    if prepare:
        arguments += ["--prepare", " ".join(prepare)]
    for label, command in commands.items():
        arguments += ["--command-name", label, " ".join(command)]
    try:
        subprocess.run(arguments, cwd=cwd, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL)
        with open(export) as f:
            results = json.load(f)["results"]
    finally:
        os.remove(export)
    return {r["command"]: (r["mean"], r["stddev"] or 0.0) for r in results}


def peak_memory_kib(command, cwd):
    """Peak resident set size of one run of `command`, in KiB."""
    result = subprocess.run(["/usr/bin/time", "-v", *command], cwd=cwd, check=True,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    return int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", result.stderr).group(1))


def minor_page_faults(command, cwd):
    """Minor page faults of one run of `command` and the children it waited for."""
    result = subprocess.run(["/usr/bin/time", "-v", *command], cwd=cwd, check=True,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    return int(re.search(rb"Minor \(reclaiming a frame\) page faults: (\d+)",
                         result.stderr).group(1))


def print_timings(title, timings):
    print(f"\n== {title}")
    for label, (mean, deviation) in timings.items():
        print(f"  {label:<44} {mean * 1000:10.1f} ms  +- {deviation * 1000:7.1f} ms")


def check_goal(text, value, limit):
    """Prints one ratio against its goal (at most `limit`); true when met."""
    met = value <= limit
    print(f"  {text:<58} {value:8.3f}  (goal <= {limit:g}: {'met' if met else 'NOT met'})")
    return met


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def write_link_files(work, urls):
    """The page of one link line per URL (page.htm), the URLs one a line
    (urls.txt), a curl configuration for them (urls.cfg), and a loop of one
    curl -sI per URL (loop_curl.sh)."""
    lines = ["<html><body>", "<!-- sizes go where <mb>[size]</mb> stands -->", "<ul>"]
    lines += [f'<li><a href="{url}">file {i}</a> [size]</li>' for i, url in enumerate(urls)]
    lines += ["</ul>", "</body></html>"]
    write(os.path.join(work, "page.htm"), "\n".join(lines) + "\n")
    write(os.path.join(work, "urls.txt"), "\n".join(urls) + "\n")
    write(os.path.join(work, "urls.cfg"),
          "".join(f'url = "{url}"\noutput = "/dev/null"\n' for url in urls))
    write(os.path.join(work, "loop_curl.sh"),
          'while read -r url; do curl -sI "$url" >/dev/null; done < urls.txt\n')
