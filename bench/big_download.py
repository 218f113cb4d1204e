"""big_download -- pagefetch fetching a 1 GiB body sent with no length.

Compared side by side with curl -s -o of the same URL, and with the floor of
the files pagefetch must leave: the same curl download followed by the two
copies its result files amount to (the raw response copied to the second
response file, the body copied to the target file).
"""

import os
import subprocess
import time

import measure
from pagefetch_support import wait_for_port

PORT = 8080
MIB = 1024 * 1024
BODY_MIB = int(os.environ.get("BENCH_DOWNLOAD_MIB", "1024"))
URL = f"http://www.bench.example:{PORT}/big"
HERE = os.path.dirname(os.path.abspath(__file__))


def make_body(path):
    block = bytes(range(256)) * (MIB // 256)
    with open(path, "wb") as f:
        for i in range(BODY_MIB):
            f.write(block[i % 256:] + block[:i % 256])


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def check_body(work, body):
    subprocess.run(["cmp", "-s", body, os.path.join(work, "big.out")], check=True)


def run(bin_dir, work):
    body = os.path.join(work, "body.bin")
    make_body(body)
    server = subprocess.Popen(["python3", os.path.join(HERE, "lengthless_server.py"), body,
                               str(PORT)])
    try:
        if not wait_for_port("127.0.0.1", PORT):
            raise RuntimeError("the lengthless server did not start")
        write(os.path.join(work, "floor.sh"),
              f"curl -s -o floor.dummys {URL} && cp floor.dummys floor.dummy &&"
              " cp floor.dummy floor.out\n")
        pagefetch = [os.path.join(bin_dir, "pagefetch"), "===" + URL, "big.out"]
        results = ["pagefetch.dummys", "pagefetch.dummy", "big.out", "curl.out",
                   "floor.dummys", "floor.dummy", "floor.out"]
        timings = measure.compare(
            {"pagefetch (1 GiB, no length)": pagefetch,
             "curl -s -o": ["curl", "-s", "-o", "curl.out", URL],
             "curl -s -o, then two copies (floor)": ["bash", "floor.sh"]},
            work, prepare=["rm", "-f", *results])
        peak = measure.peak_memory_kib(pagefetch, work)
        check_body(work, body)
    finally:
        server.terminate()
        server.wait(10)
    measure.print_timings(f"One big download: {BODY_MIB} MiB body without a length", timings)
    ours = timings["pagefetch (1 GiB, no length)"][0]
    curl = timings["curl -s -o"][0]
    floor = timings["curl -s -o, then two copies (floor)"][0]
    print(f"  throughput: pagefetch {BODY_MIB / ours:.0f} MiB/s, curl {BODY_MIB / curl:.0f} MiB/s")
    print(f"  peak memory of pagefetch: {peak} KiB")
    met = measure.check_goal("pagefetch / floor", ours / floor, 1.2)
    met = measure.check_goal("curl throughput / pagefetch throughput", ours / curl, 2.0) and met
    return measure.check_goal("pagefetch peak memory in MiB", peak / 1024, 8) and met
