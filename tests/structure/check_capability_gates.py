#!/usr/bin/env python3
"""Fails when a function outside the model families asks both a model test and a capability
of the panel: `As<ICapability>(panel)` is the one gate of a feature, which answers null where
the model does not offer it, so a model test beside it asks the same question a second way
and the two can come to disagree. A family's own code, and the model table with its tests,
may ask what they like."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import report, source_files  # noqa: E402

FOLDERS = ["virevevo/shell", "virevevo/document", "virevevo/output", "virevevo/automation", "virevevo/panel"]
MODEL_TEST = re.compile(r"\bModelTests::\w+\s*\(")
CAPABILITY = re.compile(r"\bAs<\s*I\w+\s*>\s*\(")
# A function's body in this tree's style: its braces alone on lines of their own at the
# left margin.
BODY_START = re.compile(r"^\{\s*$")
BODY_END = re.compile(r"^\}\s*;?\s*$")


def functions(text):
    """Each function body of `text` with the line its header ends on."""
    lines = text.splitlines()
    start = None
    for number, line in enumerate(lines, 1):
        if start is None and BODY_START.match(line):
            start = number
        elif start is not None and BODY_END.match(line):
            yield start - 1, "\n".join(code for code in lines[start:number - 1])
            start = None


def failures(source):
    found = []
    for folder in FOLDERS:
        for path, relative in source_files(source, folder):
            for header, body in functions(path.read_text()):
                code = "\n".join(line.split("//", 1)[0] for line in body.splitlines())
                if MODEL_TEST.search(code) and CAPABILITY.search(code):
                    found.append(f"{relative}:{header}: a function asks a model test beside As<>")
    return found


def main():
    return report(failures(Path(sys.argv[1])), "no function outside the families asks a model test beside As<>")


if __name__ == "__main__":
    sys.exit(main())
