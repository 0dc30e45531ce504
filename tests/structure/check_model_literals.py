#!/usr/bin/env python3
"""Fails when code names a model or compares a class id: the rules of the program ask the
model tests or a capability of the panel, and the model table (virevevo/panel/ModelTable.cpp)
with its tests and the table of legacy names are the one place that knows models by name
and id. A family names its own models in its traits only (a file whose name ends in
"Traits.h"). Tests never spell a model class's name: they read it from the class's row,
the traits row of its family (virevevo/models), the one place the name is written.

What cannot move yet is listed below by file with its number of hits. The list may only
shrink: a file over its number fails, and so does one under it, so that its entry is
lowered. No file of the shell or the output may be listed."""
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import report, source_files  # noqa: E402

FOLDERS = ["virevevo/shell", "virevevo/document", "virevevo/output", "virevevo/automation",
           "virevevo/panel", "virevevo/records", "virevevo/models"]
NEVER_LISTED = ("virevevo/shell/", "virevevo/output/")
MODEL_IDENTITY = {"virevevo/panel/ModelTable.cpp", "virevevo/panel/ModelTests.cpp", "virevevo/panel/LegacyNames.cpp"}
TRAITS = re.compile(r"^virevevo/models/[^/]+/[^/]*Traits\.h$")

# Files that may still hold model literals, with how many; the list may only shrink.
ALLOWED: dict[str, int] = {}

ID_NAMES = r"ClassID|classId|[Pp]anelTypeId"
COMPARED = r"\s*(==|!=|<=|>=|<|>)\s*"
# A named constant, not another document's id, a member or a call's answer.
NAMED = r"(?!\d)[A-Za-z_][\w:]*\b(?![.(]|->)"
NAMED_BEFORE = r"(?<![\w.>:])(?!\d)[A-Za-z_][\w:]*"
# A local, a parameter or a member that holds a copy of an id: `const int id = info.ClassID;`.
ID_COPY = re.compile(r"\b(?:const\s+)?(?:auto|int|long|unsigned|qint\d+|std::u?int\d+_t)\s+(\w+)\s*(?:=|\{)\s*"
                     rf"(?:static_cast<\w+>\s*\(|int\s*\()?\s*[\w.>\-]*?\b({ID_NAMES})\s*\)?\s*[;}}]")
PANEL_CLASS_CASE = re.compile(r"\bcase\s+PanelClass::\w+")
PANEL_CLASS = re.compile(r"(==|!=)\s*(int\s*\(|static_cast<int>\s*\()?\s*PanelClass::\w+|PanelClass::\w+\s*\)?\s*(==|!=)")
# A literal that starts with a model's or a family's capitals.
NAME_LITERAL = r'(?:QLatin1String\(|QStringLiteral\(|QString\(|u)?"[A-Z]{4,}'
# A part of a name: its first letters, its last, or those in between.
NAME_PART = r"\.(?:left|right|mid|first|last|sliced)\([^()]*\)"
NAME_TEST = re.compile(rf"\.(contains|startsWith|endsWith|indexOf|lastIndexOf)\(\s*{NAME_LITERAL}"
                       rf"|{NAME_PART}\s*(==|!=)\s*{NAME_LITERAL}|{NAME_LITERAL}[^\"]*\"\)?\s*(==|!=)\s*[\w.>\-]*{NAME_PART}")
# A regular expression whose pattern spells a model's or a family's capitals anywhere.
NAME_PATTERN = re.compile(r'\b(QRegularExpression|QRegExp|std::w?regex)\b[^;"]*"[^"]*[A-Z]{4,}')
NAME_SHAPE = re.compile(r'"([A-Z]{4,}(?:-\d+)?)"')
MIXED_CASE_NAME = re.compile(r'"([A-Za-z]{4,}(?:-\d+)?)"')
# The most lines a statement is read over for a shape spread across them.
STATEMENT_LINES = 8


def line_shapes(copies):
    """What a line may not do, with what the check says of it; `copies` names the locals
    of the file that hold a class or panel type id."""
    class_id = "|".join(["ClassID"] + [name for name, kind in copies if kind.lower() != "paneltypeid"])
    type_id = "|".join(["[Pp]anelTypeId"] + [name for name, kind in copies if kind.lower() == "paneltypeid"])
    any_id = "|".join([ID_NAMES] + [name for name, _ in copies])
    # A class id compared with a number or a named constant, on either side; a named constant
    # is a model literal under another name.
    class_compared = (rf"\b({class_id})\b{COMPARED}([1-9]\d*|{NAMED})|\bClassID\s*,\s*\{{"
                      rf"|\b[1-9]\d*{COMPARED}[\w.>\-]*\b({class_id})\b|{NAMED_BEFORE}{COMPARED}[\w.>\-]*\b({class_id})\b")
    # The device database's panel id names a panel type as the class id names a class.
    type_compared = (rf"\b({type_id})\b{COMPARED}([1-9]\d*|{NAMED})"
                     rf"|\b[1-9]\d*{COMPARED}[\w.>\-]*\b({type_id})\b|{NAMED_BEFORE}{COMPARED}[\w.>\-]*\b({type_id})\b")
    ids = rf"\b({any_id})\b"
    return [
        (re.compile(class_compared), "class id compared"),
        (re.compile(type_compared), "panel type id compared"),
        # A switch on either id whose cases are numbers.
        (re.compile(r"\bswitch\s*\([^)]*" + ids), "switch on a class or panel type id"),
        # Ids listed in a set, a list or an array that is asked whether it holds the document's.
        (re.compile(r"\.(contains|count)\(\s*[^()]*" + ids
                    + r"|\bstd::(ranges::)?(find|count|binary_search|any_of|none_of|all_of)\s*\([^;]*" + ids),
         "class or panel type id looked up in a list"),
        (PANEL_CLASS_CASE, "switch on the panel class"),
        (PANEL_CLASS, "panel class compared"),
        (NAME_TEST, "model name tested by its text"),
        (NAME_PATTERN, "model name matched by a pattern"),
    ]


def table_names(source, row, least, what):
    table = (source / "virevevo/panel/ModelTable.cpp").read_text()
    names = set(re.findall(row, table))
    if len(names) < least:
        sys.exit(f"the model table lists only {len(names)} {what}: has its row format changed?")
    return names


def model_names(source):
    return table_names(source, r'\{u"([^"]+)", PanelClass::', 100, "names")


def class_names(source):
    # A row names its class beside its class id, in a designated initialiser, as a
    # helper's arguments or as a copied row's new name.
    row = re.compile(r'className = u"(\w+)"|PanelClass::\w+, u"(\w+)"')
    names = set()
    for path in (source / "virevevo/models").rglob("*.h"):
        names.update(next(filter(None, match)) for match in row.findall(path.read_text()))
    if len(names) < 70:
        sys.exit(f"the families' traits name only {len(names)} classes: has the row format changed?")
    return names


def class_name_failures(source):
    names = class_names(source)
    found = []
    for path, relative in source_files(source, "tests"):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            found += [f"{relative}:{number}: class name {name} spelled, not read from its row"
                      for name in re.findall(r'"(C\w+)"', line.split("//", 1)[0]) if name in names]
    return found


def statement_tails(codes):
    """For each line, the line, the next and those after them up to the end of their
    statement (a semicolon or a brace), at most STATEMENT_LINES, joined on one line."""
    tails = []
    for number in range(len(codes)):
        parts = []
        for code in codes[number:number + STATEMENT_LINES]:
            parts.append(code.strip())
            if len(parts) > 1 and re.search(r"[;{}]", code):
                break
        tails.append(" ".join(parts))
    return tails


def hits(text, names):
    codes = [line.split("//", 1)[0] for line in text.splitlines()]
    shapes = line_shapes(set(ID_COPY.findall("\n".join(codes))))
    tails = statement_tails(codes)
    found = []
    for number, code in enumerate(codes, 1):
        for match in NAME_SHAPE.finditer(code):
            name = match.group(1)
            if name in names or re.fullmatch(r"[A-Z]+-\d+", name):
                found.append(f"{number}: model name {name}")
        for match in MIXED_CASE_NAME.finditer(code):
            name = match.group(1)
            if name != name.upper() and (name.upper() in names or re.fullmatch(r"[A-Za-z]+-\d+", name)):
                found.append(f"{number}: model name {name} in mixed case")
        # A shape spread over this line and the next ones of its statement counts once, on
        # the first line it takes.
        tail = tails[number - 1]
        after = tails[number] if number < len(codes) else ""
        found += [f"{number}: {what}" for pattern, what in shapes
                  if pattern.search(code) or (pattern.search(tail) and not pattern.search(after))]
    return found


def failures(source):
    source = Path(source)
    names = model_names(source)
    found_failures = []
    for listed in ALLOWED:
        if listed.startswith(NEVER_LISTED):
            found_failures.append(f"{listed}: a file of the shell or the output may not be listed")
    for folder in FOLDERS:
        for path, relative in source_files(source, folder):
            if relative in MODEL_IDENTITY or TRAITS.match(relative):
                continue
            found = hits(path.read_text(), names)
            allowed = ALLOWED.get(relative, 0)
            if len(found) > allowed:
                found_failures.append(f"{relative}: {len(found)} model literals, {allowed} allowed")
                found_failures.extend(f"    {relative}:{hit}" for hit in found)
            elif len(found) < allowed:
                found_failures.append(f"{relative}: {len(found)} model literals left, lower its entry from {allowed}")
    return found_failures + class_name_failures(source)


def main():
    return report(failures(sys.argv[1]), f"{len(ALLOWED)} files listed, {sum(ALLOWED.values())} literals allowed")


if __name__ == "__main__":
    sys.exit(main())
