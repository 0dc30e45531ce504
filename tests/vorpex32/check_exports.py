#!/usr/bin/env python3
"""Compares the names a shared library exports (nm -D) with the list kept beside its
tests: a missing name breaks callers, an extra one widens the interface by accident.

  check_exports.py LIBRARY LIST               exactly the listed names are exported
  check_exports.py --demangled LIBRARY LIST   the same, the list holding C++ names as nm -DC shows them
  check_exports.py --require LIBRARY LIST     at least the listed names are exported

More LIBRARY LIST pairs may follow, checked in the same mode.
With --require, a listed name that is a plain identifier must be exported as it stands
(with C linkage, unmangled); any other (`Class::Method`, `Function()`, `vtable for Class`)
is compared with the demangled names, parameter lists left out on both sides."""
import re
import subprocess
import sys
from pathlib import Path

IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")

# Markers the linker adds to a library built without a version script.
LINKER_MARKERS = {"__bss_start", "_edata", "_end"}


def exported(library, demangle):
    command = ["nm", "-D", "--defined-only"] + (["--demangle"] if demangle else []) + [library]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    # A line is "address type name"; a demangled name may hold blanks of its own.
    names = set()
    for line in output.splitlines():
        fields = line.split(None, 2)
        if len(fields) == 3:
            names.add(fields[2] if demangle else fields[2].split("@")[0])
    return names - LINKER_MARKERS


def without_parameters(name):
    return name.split("(")[0].strip()


def check(library, listing, mode):
    wanted = {line.strip() for line in Path(listing).read_text().splitlines()
              if line.strip() and not line.startswith("#")}
    if mode == "--require":
        raw = exported(library, demangle=False)
        demangled = {without_parameters(name) for name in exported(library, demangle=True)}
        missing = sorted(name for name in wanted
                         if (name not in raw if IDENTIFIER.match(name)
                             else without_parameters(name) not in demangled))
        extra = []
    else:
        names = exported(library, demangle=mode == "--demangled")
        missing, extra = sorted(wanted - names), sorted(names - wanted)
    for name in missing:
        print(f"{Path(library).name}: not exported: {name}")
    for name in extra:
        print(f"{Path(library).name}: exported but not listed: {name}")
    return not missing and not extra


def main():
    arguments = sys.argv[1:]
    mode = arguments[0] if arguments[0] in ("--demangled", "--require") else None
    pairs = arguments[1:] if mode else arguments
    results = [check(pairs[i], pairs[i + 1], mode) for i in range(0, len(pairs), 2)]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
