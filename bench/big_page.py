"""big_page -- sizetags on pages of 50, 100 and 200 MiB without links.

Each page holds a placeholder, so the run goes through every pass over the
page, but no link, so nothing is fetched. Compared side by side with its
write floor, the four page-sized files a run must write made the plainest
way (the work copy and the page copy by cp, the converted page and
SIZETAGS.OUT by cat >, each replacing the file of the run before, as the
run's own files do), and with one cp of the page; the three sizes show how
the time grows.
"""

import os

import measure

MIB = 1024 * 1024
SIZES_MIB = [int(s) for s in os.environ.get("BENCH_PAGE_MIB", "50 100 200").split()]
FLOOR_FILES = ("floor1.htm", "floor2.htm", "floor3.htm", "floor4.htm")
FLOOR_SCRIPT = ("cp {page} floor1.htm && cp {page} floor2.htm && "
                "cat {page} > floor3.htm && cat {page} > floor4.htm\n")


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
        floor = f"write floor ({mebibytes} MiB page)"
        measure.write(os.path.join(work, "floor.sh"), FLOOR_SCRIPT.format(page=page))
        timings = measure.compare(
            {label: [sizetags, page], floor: ["bash", "floor.sh"],
             f"cp ({mebibytes} MiB page)": ["cp", page, "copy.htm"]},
            work, prepare=["rm", "-f", "SIZETAGS.LOG", "copy.htm"])
        peak = measure.peak_memory_kib([sizetags, page], work)
        measure.print_timings(f"A big page without links: {mebibytes} MiB", timings)
        ours = timings[label][0]
        per_mib[mebibytes] = ours / mebibytes
        print(f"  sizetags {ours / mebibytes * 1000:.2f} ms per MiB; peak memory {peak} KiB")
        met = measure.check_goal("sizetags / write floor", ours / timings[floor][0], 1.2)
        print(f"  {'sizetags / cp':<58} {ours / timings[f'cp ({mebibytes} MiB page)'][0]:8.3f}")
        met = measure.check_goal("sizetags peak memory in MiB", peak / 1024, 3.5) and met
        all_met = all_met and met
        for name in (page, page + ".bytes", "copy.htm", "sizetags.dat", "unix2dos.out",
                     "SIZETAGS.OUT", *FLOOR_FILES):
            if os.path.exists(os.path.join(work, name)):
                os.remove(os.path.join(work, name))
    if len(per_mib) > 1:
        spread = max(per_mib.values()) / min(per_mib.values())
        print("\n== Growth: time per MiB, largest over smallest")
        all_met = measure.check_goal("ratio of time per MiB across the sizes", spread,
                                     1.25) and all_met
    return all_met
