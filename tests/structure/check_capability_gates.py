#!/usr/bin/env python3
"""Fails when a function outside the model families asks both a model test and a capability
of the panel: `As<ICapability>(panel)` is the one gate of a feature, which answers null where
the model does not offer it, so a model test beside it asks the same question a second way
and the two can come to disagree. A function is read whole, a one-line one too; a model test
moved into a helper, in the same file or another, is seen in the statement that calls the
helper beside the gate. A family's own code, and the model table with its tests, may ask
what they like.

What cannot move yet is listed below; the list may only shrink, and a listed function that
no longer asks both fails, so that its entry is taken off."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import NOISE, body_at, report, source_files  # noqa: E402

# Functions that still ask a model test in a statement beside a capability through a helper,
# by file and name; the list may only shrink.
ALLOWED = {
    # Show Lines draws the coloured caps' division lines on screen for the model's name.
    ("virevevo/panel/drawing/PanelRender.cpp", "RenderPanel"),
}
FOLDERS = ["virevevo/shell", "virevevo/document", "virevevo/output", "virevevo/automation", "virevevo/panel"]
MODEL_TEST = re.compile(r"\bModelTests::\w+\s*\(")
CAPABILITY = re.compile(r"\bAs<\s*I\w+\s*>\s*\(")
# A function's head up to the brace that opens its body, on one line or several.
FUNCTION_HEAD = re.compile(r"(?<![\w.>])(~?\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*|final\s*)*"
                           r"(?:->\s*[\w:<>,\s*&]+?\s*)?(?::[^;{}]*)?\{")
STATEMENTS = {"if", "for", "while", "switch", "catch"}
# What stands before a definition's name on its line: its type, its class, or both. A call at
# the end of a condition, which the head above also takes for a function, has none of these.
DEFINED_AFTER = re.compile(r"\s*(?:[\w:<>,*&~]+\s+)*[\w:<>,*&~]*[\s*&:]")


def functions(text, defined_only=False):
    """Each function of `text`, a one-liner among them: its name, the line its head ends
    on and its body; with `defined_only`, those alone whose heads read as definitions."""
    code = NOISE.sub(lambda match: "\n" * match.group(0).count("\n"), text)
    for head in FUNCTION_HEAD.finditer(code):
        before = code[code.rfind("\n", 0, head.start()) + 1:head.start()]
        if head.group(1) not in STATEMENTS and (not defined_only or DEFINED_AFTER.fullmatch(before)):
            yield head.group(1), code.count("\n", 0, head.end()) + 1, body_at(code, head.end() - 1)


def statements(body):
    """The statements and conditions of `body`: its text between braces and semicolons, but
    for the semicolons within parentheses (an if's initialiser, a for's clauses). A brace
    within parentheses opens a body of its own (a lambda handed to a call), whose
    statements are told apart as any others."""
    depth = 0
    outer = []
    start = 0
    for at, char in enumerate(body):
        if char == "(":
            depth += 1
        elif char == ")":
            depth -= 1
        elif char == "{":
            outer.append(depth)
            depth = 0
        elif char == "}":
            depth = outer.pop() if outer else 0
        if char in "{}" or (char == ";" and depth == 0):
            yield body[start:at]
            start = at + 1
    yield body[start:]


def direct_asks(texts, defined_only=False, direct=None):
    """The functions of `texts` that ask a model test or a capability in their own bodies,
    added to `direct`: for each name, whether a function of that name asks the one, and
    whether it asks the other."""
    direct = dict(direct or {})
    for text in texts:
        for name, _, body in functions(text, defined_only):
            model, capability = direct.get(name, (False, False))
            direct[name] = (model or bool(MODEL_TEST.search(body)), capability or bool(CAPABILITY.search(body)))
    return {name: asked for name, asked in direct.items() if any(asked)}


def asks(text, elsewhere):
    """The name and line of each function of `text` that asks a model test beside a
    capability: both in its body, or one of them in a statement that asks the other through
    a helper of the same file or one of `elsewhere` (direct_asks of every file), so that a
    model test moved into a helper is still seen beside the gate."""
    found = list(functions(text))
    direct = direct_asks([text], direct=elsewhere)

    def asked(code):
        helpers = [direct[other] for other in direct if re.search(r"\b" + other + r"\s*\(", code)]
        return (bool(MODEL_TEST.search(code)) or any(model for model, _ in helpers),
                bool(CAPABILITY.search(code)) or any(capability for _, capability in helpers))

    for name, line, body in found:
        both = MODEL_TEST.search(body) and CAPABILITY.search(body)
        if both or any(all(asked(code)) for code in statements(body)):
            yield name, line


def failures(source):
    files = [(relative, path.read_text(errors="replace"))
             for folder in FOLDERS for path, relative in source_files(source, folder)]
    elsewhere = direct_asks((text for _, text in files), defined_only=True)
    found = []
    seen = set()
    for relative, text in files:
        for name, line in asks(text, elsewhere):
            seen.add((relative, name))
            if (relative, name) not in ALLOWED:
                found.append(f"{relative}:{line}: {name} asks a model test beside As<>")
    found += [f"{relative}: {name} is listed but asks no model test beside As<>: take it off the list"
              for relative, name in sorted(ALLOWED - seen)]
    return found


def main():
    return report(failures(Path(sys.argv[1])), "no function outside the families asks a model test beside As<>")


if __name__ == "__main__":
    sys.exit(main())
