#!/usr/bin/env python3
"""Compares the names a shared library exports (nm -D) with the list kept beside its
tests: a missing name breaks callers, an extra one widens the interface by accident.
With --demangled the list holds C++ names as nm -DC shows them."""
import subprocess
import sys
from pathlib import Path


# Markers the linker adds to a library built without a version script.
LINKER_MARKERS = {"__bss_start", "_edata", "_end"}


def exported_names(library, demangled):
    command = ["nm", "-D", "--defined-only"] + (["-C"] if demangled else []) + [library]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    names = set()
    for line in output.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3:
            names.add(fields[2].split("@")[0] if not demangled else fields[2])
    return names - LINKER_MARKERS


def check(library, listing, demangled):
    wanted = {line.strip() for line in Path(listing).read_text().splitlines()
              if line.strip() and not line.startswith("#")}
    exported = exported_names(library, demangled)
    missing, extra = sorted(wanted - exported), sorted(exported - wanted)
    for name in missing:
        print(f"{Path(library).name}: not exported: {name}")
    for name in extra:
        print(f"{Path(library).name}: exported but not listed: {name}")
    return not missing and not extra


def main():
    """Arguments: [--demangled] LIBRARY LISTING [LIBRARY LISTING ...]"""
    arguments = sys.argv[1:]
    demangled = "--demangled" in arguments
    pairs = [a for a in arguments if a != "--demangled"]
    results = [check(pairs[i], pairs[i + 1], demangled) for i in range(0, len(pairs), 2)]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
