#!/usr/bin/env python3
"""Fails when the panel base declares a virtual function that the model classes of fewer
than two families override: a reader tells the base's extension points from its plain
functions by the word "virtual", so a function no family replaces is a plain member, and
one only a single family replaces is a capability of that family (virevevo/panel/capabilities)
which its callers ask with `As`. An override counts only in a class derived from the panel
base: a helper with a method of the same name replaces nothing on the panel. It counts for
the family of each model class that has it, itself or through a class of the panel core
it derives from: the core is no family, so a core class forwarding the call makes no second
family. A test does not make one virtual either: it checks what the function draws, writes
or answers.

A base virtual whose body does nothing is a capability too: the panels that do it offer it,
and a caller that asks every panel gets nothing from the others.

What cannot move yet is listed below, on two lists that may only shrink: a listed function
that two families override, whose base body is no longer empty, or that is no virtual of the
base any more, fails too, so that its entry is taken off."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import NOISE, body_at, report, source_files, without_comments  # noqa: E402

BASE_CLASS = "CPanelVirevevo"
BASE = "virevevo/panel/PanelVirevevo.h"
# Where the classes that may override the base live: the families and the panel core's own
# derived helpers.
PRODUCT = ["virevevo"]
# Where the base's members are defined.
CORE = "virevevo/panel"
FAMILY = re.compile(r"^virevevo/models/([^/]+)/")

# Base virtuals that one family alone overrides; the list may only shrink.
ALLOWED = {
    # The configurable keypads' positions refine what the base does for every panel: its
    # configuration, related areas, excluded areas, cue lookup and printed height.
    "GetCurrentConfiguration", "GetRelatedProgrammableAreas", "SetAreaState", "FindAreaByCues", "PrintedPanelHeight",
    # Drawing and pictures.
    "ScalePointForDisplay", "MirrorAreaRect", "LoadPanelMetafile", "LoadPrintMetafile", "DrawPanelImageResource",
    "DrawPanelOnDC", "PrintOrderForm", "ScreenPictureFor",
    # Text limits and measuring.
    "MeasureAreaTextExtent", "GetMaxTextHeight",
}

# Base virtuals whose base body is empty; the list may only shrink.
EMPTY_ALLOWED = {
    # A finish applied to the layout.
    "OnFinishApplied",
}

VIRTUAL = re.compile(r"\bvirtual\s+[^;{(]*?\b(\w+)\s*\(")
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^;{}()]*)\{")
TEMPLATE_ARGUMENTS = re.compile(r"<[^<>]*>")
# A body that does nothing: empty, or a bare return, once its comments are blanked.
DOES_NOTHING = r"\{\s*(?:return\s*;\s*)?\}"


def base_virtuals(source):
    # The destructor stays virtual: the document deletes every model through the base.
    return [name for name in VIRTUAL.findall((source / BASE).read_text()) if name != BASE_CLASS]


def overrides(text, name):
    return re.search(r"\b" + name + r"\s*\([^;{]*?\)\s*(const\s*)?(noexcept\s*)?(override|final)\b", text, re.S)


def base_names(bases):
    while TEMPLATE_ARGUMENTS.search(bases):
        bases = TEMPLATE_ARGUMENTS.sub("", bases)
    return [part.split()[-1].split("::")[-1] for part in bases.split(",") if part.strip()]


def classes(source):
    """Every class of the product with a base: name -> (its bases, its body, its family, None
    outside the families)."""
    found = {}
    for folder in PRODUCT:
        for path, relative in source_files(source, folder):
            text = NOISE.sub('""', path.read_text(errors="ignore"))
            family = FAMILY.match(relative)
            for head in CLASS_HEAD.finditer(text):
                found[head.group(1)] = (base_names(head.group(2)), body_at(text, head.end() - 1),
                                        family.group(1) if family else None)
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
    """For each of `names`, the families whose panel classes override it. A class of the
    panel core that overrides counts for the family of each model class derived from it,
    never as a family of its own."""
    found = classes(source)
    derived = panel_classes(found)
    # Each panel class with the panel classes derived from it.
    below = {name: {name} for name in derived}
    grew = True
    while grew:
        grew = False
        for name in derived:
            for base in found[name][0]:
                if base in derived and not below[name] <= below[base]:
                    below[base] |= below[name]
                    grew = True
    families = {name: set() for name in names}
    for panel in derived:
        _, body, family = found[panel]
        reached = {family} if family else {found[model][2] for model in below[panel]} - {None}
        for name in names:
            if overrides(body, name):
                families[name] |= reached
    return families


def empty_bodied(source, names):
    """The base virtuals of `names` whose body in the base does nothing, declared in its
    header or defined in the panel core's files."""
    header = without_comments((source / BASE).read_text())
    empty = {name for name in names
             if re.search(r"\bvirtual\s+[^;{(]*?\b" + name + r"\s*\([^;{]*?\)\s*(const\s*)?" + DOES_NOTHING, header)}
    for path, _ in source_files(source, CORE):
        text = without_comments(path.read_text(errors="ignore"))
        empty.update(re.findall(BASE_CLASS + r"::(\w+)\s*\([^;{]*?\)\s*(?:const\s*)?" + DOES_NOTHING, text))
    return sorted(empty & set(names))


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
    empty = empty_bodied(source, names)
    found += [f"{BASE}: virtual {name} has an empty body: make it a capability of the panels that do it"
              for name in empty if name not in EMPTY_ALLOWED]
    found += [f"{BASE}: {name} is listed as empty-bodied but is no empty virtual of the base: take it off the list"
              for name in sorted(EMPTY_ALLOWED) if name not in empty]
    return found


def main():
    source = Path(sys.argv[1])
    return report(failures(source), f"{len(base_virtuals(source))} virtual functions in the panel base, "
                  f"{len(ALLOWED)} of them listed as overridden by one family, "
                  f"{len(EMPTY_ALLOWED)} listed as empty-bodied")


if __name__ == "__main__":
    sys.exit(main())
