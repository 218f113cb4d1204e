"""many_links -- sizetags on a page of 1,000 http links to the local nginx.

Compared side by side with shell loops of curl -sI and wget -q --spider over
the same URLs, and with a loop of 1,000 starts of /bin/true, the floor of
one process per link. Needs nginx_server's namespace (see bench/run).
"""

import os

import measure
from nginx_server import NginxServer

HOST = "www.bench.example"
LINKS = 1000


def write(path, text):
    with open(path, "w", newline="") as f:
        f.write(text)


def make_work_dir(work, urls):
    lines = ["<html><body>", "<!-- sizes go where <mb>[size]</mb> stands -->", "<ul>"]
    lines += [f'<li><a href="{url}">file {i}</a> [size]</li>' for i, url in enumerate(urls)]
    lines += ["</ul>", "</body></html>"]
    write(os.path.join(work, "page.htm"), "\n".join(lines) + "\n")
    write(os.path.join(work, "urls.txt"), "\n".join(urls) + "\n")
    loop = 'while read -r url; do {} "$url" >/dev/null; done < urls.txt\n'
    write(os.path.join(work, "loop_curl.sh"), loop.format("curl -sI"))
    write(os.path.join(work, "loop_wget.sh"), loop.format("wget -q --spider"))
    write(os.path.join(work, "loop_true.sh"), "for i in $(seq %d); do /bin/true; done\n" % LINKS)


def check_annotated(work):
    with open(os.path.join(work, "SIZETAGS.OUT"), "rb") as f:
        out = f.read()
    sized = out.count(b" Bytes") + out.count(b" KB") + out.count(b" MB")
    if b"[size]</li>" in out or sized < LINKS:
        raise RuntimeError(f"sizetags left links without a size ({sized} sized)")


def run(bin_dir, work):
    files = {f"/files/f{i:04d}.zip": b"z" * (100 + 37 * i) for i in range(LINKS)}
    urls = [f"http://{HOST}{path}" for path in files]
    server = NginxServer(HOST, files)
    try:
        make_work_dir(work, urls)
        sizetags = [os.path.join(bin_dir, "sizetags"), "page.htm"]
        timings = measure.compare(
            {"sizetags (1,000 links)": sizetags,
             "loop of curl -sI": ["bash", "loop_curl.sh"],
             "loop of wget -q --spider": ["bash", "loop_wget.sh"],
             "loop of /bin/true (floor)": ["bash", "loop_true.sh"]},
            work, prepare=["rm", "-f", "SIZETAGS.LOG"])
        check_annotated(work)
        peak = measure.peak_memory_kib(sizetags, work)
    finally:
        server.stop()
    measure.print_timings("Many links: 1,000 http links on the local nginx", timings)
    ours = timings["sizetags (1,000 links)"][0]
    loop = min(timings["loop of curl -sI"][0], timings["loop of wget -q --spider"][0])
    floor = timings["loop of /bin/true (floor)"][0]
    print(f"  per link: sizetags {ours / LINKS * 1000:.3f} ms, floor {floor / LINKS * 1000:.3f} ms")
    print(f"  peak memory of sizetags: {peak} KiB")
    met = measure.check_goal("sizetags / faster of the two loops", ours / loop, 0.5)
    return measure.check_goal("sizetags / floor", ours / floor, 3.0) and met
