#!/usr/bin/env python3
"""make_named_references -- writes annotator/named_references_table.cc, the
HTML standard's named character references, from Python's copy of that
table (html.entities.html5), so the table is remade, never typed.

    scripts/make_named_references.py           rewrite the table
    scripts/make_named_references.py --check   exit 1 when the committed
                                               table differs from the data
"""

import html.entities
import os
import sys

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "annotator",
                     "named_references_table.cc")


def table_text():
    names, rows, offset = [], [], 0
    for name in sorted(html.entities.html5):
        codes = [ord(c) for c in html.entities.html5[name]]
        second = codes[1] if len(codes) > 1 else 0
        names.append(f'    "{name}"\n')
        rows.append(f"    {{{offset}, {len(name)}, 0x{codes[0]:X}, 0x{second:X}}},\n")
        offset += len(name)
    return (
        "// named_references_table -- the HTML standard's named character\n"
        "// references. Made by scripts/make_named_references.py; do not edit.\n"
        "// clang-format off\n"
        '#include "annotator/named_references.h"\n'
        "\n"
        "namespace annotator {\n"
        "\n"
        "// All names back to back, so the table holds no pointers to relocate.\n"
        "const char kNamedReferenceNames[] =\n"
        + "".join(names) +
        "    ;\n"
        "\n"
        "const NamedReference kNamedReferences[] = {\n"
        + "".join(rows) +
        "};\n"
        "\n"
        f"const size_t kNamedReferenceCount = {len(rows)};\n"
        "\n"
        "}  // namespace annotator\n"
        "// clang-format on\n")


def main():
    text = table_text()
    if sys.argv[1:] == ["--check"]:
        with open(TABLE, encoding="ascii") as f:
            if f.read() != text:
                print(f"{TABLE} differs from html.entities.html5: run {sys.argv[0]}")
                return 1
        return 0
    with open(TABLE, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
