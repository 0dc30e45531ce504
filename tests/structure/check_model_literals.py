#!/usr/bin/env python3
"""Fails when a rule of the shell, the document, the output or the automation names a
model or compares a bare class id: those rules ask the model tests or a capability of
the panel, and the model table (virevevo/panel/ModelTable.cpp) is the one place that
knows models by name and id.

What cannot move yet is listed below by file with its number of hits. The list may
only shrink: a file over its number fails, and so does one under it, so that its entry
is lowered. No file of the shell or the output may be listed."""
import re
import sys
from pathlib import Path

FOLDERS = ["virevevo/shell", "virevevo/document", "virevevo/output", "virevevo/automation"]
NEVER_LISTED = ("virevevo/shell/", "virevevo/output/")

# Files that may still hold model literals, with how many; the list may only shrink.
ALLOWED: dict[str, int] = {}

CLASS_ID = re.compile(r"\bClassID\s*(==|!=|<=|>=|<|>)\s*[1-9]\d*|\bClassID\s*,\s*\{")
NAME_SHAPE = re.compile(r'"([A-Z]{4,}(?:-\d+)?)"')


def model_names(source):
    table = (source / "virevevo/panel/ModelTable.cpp").read_text()
    names = set(re.findall(r'\{u"([^"]+)", PanelClass::', table))
    if len(names) < 100:
        sys.exit(f"the model table lists only {len(names)} names: has its row format changed?")
    return names


def hits(text, names):
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        for match in NAME_SHAPE.finditer(code):
            name = match.group(1)
            if name in names or re.fullmatch(r"[A-Z]+-\d+", name):
                found.append(f"{number}: model name {name}")
        if CLASS_ID.search(code):
            found.append(f"{number}: class id compared")
    return found


def main():
    source = Path(sys.argv[1])
    names = model_names(source)
    failures = []
    for listed in ALLOWED:
        if listed.startswith(NEVER_LISTED):
            failures.append(f"{listed}: a file of the shell or the output may not be listed")
    for folder in FOLDERS:
        for path in sorted((source / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            relative = path.relative_to(source).as_posix()
            found = hits(path.read_text(), names)
            allowed = ALLOWED.get(relative, 0)
            if len(found) > allowed:
                failures.append(f"{relative}: {len(found)} model literals, {allowed} allowed")
                failures.extend(f"    {relative}:{hit}" for hit in found)
            elif len(found) < allowed:
                failures.append(f"{relative}: {len(found)} model literals left, lower its entry from {allowed}")
    print(f"{len(ALLOWED)} files listed, {sum(ALLOWED.values())} literals allowed")
    if failures:
        print("\n".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
