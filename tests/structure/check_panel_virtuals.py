#!/usr/bin/env python3
"""Fails when the panel base declares a virtual function that no model class overrides: a
reader tells the base's extension points from its plain functions by the word "virtual", so
a function no family replaces is a plain member. A test does not make one virtual either: it
checks what the function draws, writes or answers."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import report, source_files  # noqa: E402

BASE = "virevevo/panel/PanelVirevevo.h"
# Where the classes that may override the base live: the families and the panel core's own
# derived helpers.
PRODUCT = ["virevevo"]

VIRTUAL = re.compile(r"\bvirtual\s+[^;{(]*?\b(\w+)\s*\(")


def base_virtuals(source):
    # The destructor stays virtual: the document deletes every model through the base.
    return [name for name in VIRTUAL.findall((source / BASE).read_text()) if name != "CPanelVirevevo"]


def overrides(text, name):
    return re.search(r"\b" + name + r"\s*\([^;{]*?\)\s*(const\s*)?(noexcept\s*)?(override|final)\b", text, re.S)


def overridden(source, names, folders):
    found = set()
    for folder in folders:
        for path, relative in source_files(source, folder):
            if relative == BASE:
                continue
            text = path.read_text(errors="ignore")
            found.update(name for name in names if name not in found and overrides(text, name))
    return found


def failures(source):
    source = Path(source)
    names = base_virtuals(source)
    product = overridden(source, names, PRODUCT)
    found = []
    for name in names:
        if name not in product:
            found.append(f"{BASE}: virtual {name} is overridden by no model class: make it a plain member")
    return found


def main():
    source = Path(sys.argv[1])
    return report(failures(source), f"{len(base_virtuals(source))} virtual functions in the panel base")


if __name__ == "__main__":
    sys.exit(main())
