#!/usr/bin/env python3
"""Compares the names a shared library exports (nm -D) with the list kept beside this
script: a missing name breaks callers, an extra one widens the interface by accident."""
import subprocess
import sys
from pathlib import Path


def main():
    library, listing = sys.argv[1], Path(sys.argv[2])
    wanted = {line.strip() for line in listing.read_text().splitlines()
              if line.strip() and not line.startswith("#")}
    output = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                            capture_output=True, text=True).stdout
    exported = {line.split()[-1].split("@")[0] for line in output.splitlines() if line.strip()}
    missing, extra = sorted(wanted - exported), sorted(exported - wanted)
    for name in missing:
        print("not exported:", name)
    for name in extra:
        print("exported but not listed:", name)
    return 1 if missing or extra else 0


if __name__ == "__main__":
    sys.exit(main())
