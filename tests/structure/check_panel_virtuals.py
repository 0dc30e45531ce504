#!/usr/bin/env python3
"""Fails when the panel base declares a virtual function that the model classes of fewer
than two families override: a reader tells the base's extension points from its plain
functions by the word "virtual", so a function no family replaces is a plain member, and
one only a single family replaces is a capability of that family (virevevo/panel/capabilities)
which its callers ask with `As`. An override counts only in a class derived from the panel
base: a helper with a method of the same name replaces nothing on the panel. A test does not
make one virtual either: it checks what the function draws, writes or answers.

What one family alone overrides and cannot move yet is listed below. The list may only
shrink: a listed function that two families override, or that is no virtual of the base any
more, fails too, so that its entry is taken off."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import report, source_files  # noqa: E402

BASE_CLASS = "CPanelVirevevo"
BASE = "virevevo/panel/PanelVirevevo.h"
# Where the classes that may override the base live: the families and the panel core's own
# derived helpers.
PRODUCT = ["virevevo"]
FAMILY = re.compile(r"^virevevo/models/([^/]+)/")

# Base virtuals that one family alone overrides; the list may only shrink.
ALLOWED = {
    # The configurable keypads' positions refine what the base does for every panel: its
    # configuration, related areas, excluded areas, cue lookup and printed height.
    "GetCurrentConfiguration", "FormatInt", "SetAreaState", "FindAreaByCues", "PrintedPanelHeight",
    # Drawing and pictures.
    "ScalePointForDisplay", "MirrorAreaRect", "LoadPanelMetafile", "LoadPrintMetafile", "DrawPanelImageResource",
    "DrawPanelOnDC", "DrawPolyline", "PrintOrderForm", "ScreenPictureFor", "ApplyModeVisibility",
    # Text limits and measuring.
    "MeasureAreaTextExtent", "GetSingleCharOffset", "GetMaxTextHeight",
    # Switchable parts.
    "OnSwitchParts",
}

VIRTUAL = re.compile(r"\bvirtual\s+[^;{(]*?\b(\w+)\s*\(")
# Comments, and literals whose braces or slashes would mislead the class bodies' matching.
NOISE = re.compile(r'R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^;{}()]*)\{")
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>]*>")


def base_virtuals(source):
    # The destructor stays virtual: the document deletes every model through the base.
    return [name for name in VIRTUAL.findall((source / BASE).read_text()) if name != BASE_CLASS]


def overrides(text, name):
    return re.search(r"\b" + name + r"\s*\([^;{]*?\)\s*(const\s*)?(noexcept\s*)?(override|final)\b", text, re.S)


def base_names(bases):
    while TEMPLATE_ARGUMENTS.search(bases):
        bases = TEMPLATE_ARGUMENTS.sub("", bases)
    return [part.split()[-1].split("::")[-1] for part in bases.split(",") if part.strip()]


def body_at(text, start):
    """The text between the brace at `start` and the brace that closes it."""
    depth = 0
    for at in range(start, len(text)):
        if text[at] == "{":
            depth += 1
        elif text[at] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1:at]
    return text[start + 1:]


def classes(source):
    """Every class of the product with a base: name -> (its bases, its body, its family)."""
    found = {}
    for folder in PRODUCT:
        for path, relative in source_files(source, folder):
            text = NOISE.sub('""', path.read_text(errors="ignore"))
            family = FAMILY.match(relative)
            owner = family.group(1) if family else "the panel core"
            for head in CLASS_HEAD.finditer(text):
                found[head.group(1)] = (base_names(head.group(2)), body_at(text, head.end() - 1), owner)
    return found


def panel_classes(found):
    """The classes derived, directly or not, from the panel base."""
    derived = set()
    grew = True
    while grew:
        grew = False
        for name, (bases, _, _) in found.items():
            if name not in derived and any(base == BASE_CLASS or base in derived for base in bases):
                derived.add(name)
                grew = True
    return derived


def overriding_families(source, names):
    """For each of `names`, the families whose panel classes override it."""
    found = classes(source)
    families = {name: set() for name in names}
    for panel in panel_classes(found):
        _, body, owner = found[panel]
        for name in names:
            if overrides(body, name):
                families[name].add(owner)
    return families


def failures(source):
    source = Path(source)
    names = base_virtuals(source)
    families = overriding_families(source, names)
    found = []
    for name in names:
        owners = families[name]
        if not owners:
            found.append(f"{BASE}: virtual {name} is overridden by no model class: make it a plain member")
        elif len(owners) == 1 and name not in ALLOWED:
            found.append(f"{BASE}: virtual {name} is overridden by one family only ({next(iter(owners))}): "
                         f"make it a capability of the family")
        elif len(owners) > 1 and name in ALLOWED:
            found.append(f"{BASE}: virtual {name} is overridden by {len(owners)} families: take it off the list")
    found += [f"{BASE}: {name} is listed but is no virtual of the base: take it off the list"
              for name in ALLOWED if name not in names]
    return found


def main():
    source = Path(sys.argv[1])
    return report(failures(source), f"{len(base_virtuals(source))} virtual functions in the panel base, "
                  f"{len(ALLOWED)} of them listed as overridden by one family")


if __name__ == "__main__":
    sys.exit(main())
