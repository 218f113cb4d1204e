"""big_page -- sizetags on pages of 50, 100 and 200 MiB without links.

Each page holds a placeholder, so the run goes through every pass over the
page, but no link, so nothing is fetched. Compared side by side with cp of
the same page; the three sizes show how the time grows.
"""

import os

import measure

MIB = 1024 * 1024
SIZES_MIB = [int(s) for s in os.environ.get("BENCH_PAGE_MIB", "50 100 200").split()]


def make_page(path, mebibytes):
    line = b"<p>Plain text of a long page, with no link in it, line %08d.</p>\n"
    lines_per_block = 4096
    with open(path, "wb") as f:
        f.write(b"<html><body><!-- <mb>[size]</mb> -->\n")
        written, n = 0, 0
        while written < mebibytes * MIB:
            block = b"".join(line % (n + i) for i in range(lines_per_block))
            n += lines_per_block
            f.write(block)
            written += len(block)
        f.write(b"</body></html>\n")


def run(bin_dir, work):
    sizetags = os.path.join(bin_dir, "sizetags")
    all_met = True
    per_mib = {}
    for mebibytes in SIZES_MIB:
        page = f"page{mebibytes}.htm"
        make_page(os.path.join(work, page), mebibytes)
        label = f"sizetags ({mebibytes} MiB page)"
        timings = measure.compare(
            {label: [sizetags, page], f"cp ({mebibytes} MiB page)": ["cp", page, "copy.htm"]},
            work, prepare=["rm", "-f", "SIZETAGS.LOG", "copy.htm"])
        peak = measure.peak_memory_kib([sizetags, page], work)
        measure.print_timings(f"A big page without links: {mebibytes} MiB", timings)
        ours = timings[label][0]
        per_mib[mebibytes] = ours / mebibytes
        print(f"  sizetags {ours / mebibytes * 1000:.2f} ms per MiB; peak memory {peak} KiB")
        met = measure.check_goal("sizetags / cp", ours / timings[f"cp ({mebibytes} MiB page)"][0],
                                 5.0)
        met = measure.check_goal("sizetags peak memory in MiB", peak / 1024, 16) and met
        all_met = all_met and met
        for name in (page, page + ".bytes", "copy.htm", "sizetags.dat", "unix2dos.out",
                     "SIZETAGS.OUT"):
            if os.path.exists(os.path.join(work, name)):
                os.remove(os.path.join(work, name))
    if len(per_mib) > 1:
        spread = max(per_mib.values()) / min(per_mib.values())
        print("\n== Growth: time per MiB, largest over smallest")
        all_met = measure.check_goal("ratio of time per MiB across the sizes", spread,
                                     1.25) and all_met
    return all_met
