#!/usr/bin/env python3
"""Checks the shape of the model: configures the project afresh with CMake's graphviz
output and fails when the libraries' link graph has a cycle or when a model library
(every model family found in the graph among them) reaches Qt Widgets or Qt Print
Support, directly or through another library, or when a model family reaches the
document library. It then checks the includes between the source folders against a
table, so that a model header cannot include a shell header even where the link graph
would not show it. A header a library publishes from its include folder
(`<lib>/include/<lib>/`) belongs to the folder whose source file bears its name; a
family's folder includes only the families its library links."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True  # the checked tree gets no cache folder
from structure_support import report, source_files  # noqa: E402

# The model: everything below the application's windows, with every model family
# (dovizero_family_*) the graph holds.
MODEL = ["platform", "platform_files", "dovizero_painting", "dovizero_pictures", "dovizero_fonts", "taskel", "mervoq", "dovizero_records",
         "dovizero_panel", "dovizero_document", "dovizero_models", "vorpex32", "restivo_core", "dovizero_automation",
         "ostrel_core"]
FAMILY_PREFIX = "dovizero_family_"
# The families the tree has today; one missing from the graph means the check no longer
# sees how the families are added.
KNOWN_FAMILIES = ["dovizero_family_Bexol10", "dovizero_family_Combinable", "dovizero_family_Keypads",
                  "dovizero_family_Kippel", "dovizero_family_Modules", "dovizero_family_Orbel",
                  "dovizero_family_Paper", "dovizero_family_Plus", "dovizero_family_Touch",
                  "dovizero_family_Vistrel", "dovizero_family_WallBoxes"]

# The folders whose files may include from one another: a folder's files include from
# their own folder and from the folders listed. A file is in the longest folder listed
# that holds it; folders not listed (the shell's windows, the tools) are not checked
# except where a listed folder says what it may not include.
_BASE = {"platform"}
_STORE = _BASE | {"taskel", "mervoq"}
_MODEL_CORE = _STORE | {"virevevo/records", "virevevo/panel"}


def _rooms(parent, below, rooms):
    """The table's entries of `parent`'s rooms, in order: each room includes the rooms
    before it, the parent's own files the first of them, and `below`."""
    table = {}
    seen = set(below)
    for room in rooms:
        folder = f"{parent}/{room}" if room else parent
        table[folder] = set(seen)
        seen.add(folder)
    return table


# The panel core's rooms: the base class, the factory and the model table at its top, which
# every room builds on, then the area records, the texts, the capabilities, the device rows,
# the drawing passes, the selection, and the order forms with what they read of all of them.
_PANEL_ROOMS = _rooms("virevevo/panel", _STORE | {"virevevo/records"},
                      ["", "areas", "text", "capabilities", "rows", "drawing", "picking", "order"])
# The document's rooms: the document itself, its messages and the file replacement at its
# top, then the snapshot of the panel, the layout file's reading and writing, the device
# database's queries, and the order with its form and shipping label.
_DOCUMENT_ROOMS = _rooms("virevevo/document", _MODEL_CORE, ["", "snapshot", "layoutfile", "devicedb", "order"])
INCLUDE_TABLE = {
    "platform": set(),
    "taskel": _BASE,
    "mervoq": {"platform", "taskel"},
    # The libraries split in two: the part without windows never includes its widget side.
    "restivo/core": _BASE,
    "restivo": _BASE | {"restivo/core"},
    "ostrel/core": _BASE,
    "ostrel": _BASE | {"ostrel/core"},
    "vorpex32": _BASE,
    "zunkib32": _BASE | {"vorpex32"},
    "virevevo/records": _BASE,
    **_PANEL_ROOMS,
    **_DOCUMENT_ROOMS,
    # A family sees its document as CPanelDocument and reads device rows through the
    # reader the document hands it, never the document itself.
    "virevevo/models": _MODEL_CORE,
    # The automation asks capabilities of the panel, never a family's own classes.
    "virevevo/automation": _MODEL_CORE | {"virevevo/document"},
    "virevevo/output": _MODEL_CORE | {"virevevo/document"},
    # The shell's command table is a leaf the menus, the in-place frame and the view share.
    "virevevo/shell/commands": set(),
    # Dialogs and the view sit beside the frame and the application, never above them.
    "virevevo/shell/dialogs": _MODEL_CORE | {"virevevo/document"},
    "virevevo/shell/textdialogs": _MODEL_CORE | {"virevevo/document", "virevevo/shell/dialogs"},
    "virevevo/shell/view": _MODEL_CORE | {"virevevo/document", "virevevo/shell/commands",
                                          "virevevo/shell/dialogs", "virevevo/shell/textdialogs"},
    # The main window reaches the application that made it only through IFrameHost.
    "virevevo/shell/frame": _MODEL_CORE | {"virevevo/document", "virevevo/output", "virevevo/automation",
                                           "virevevo/shell/commands", "virevevo/shell/view", "zunkib32"},
    "virevevo/shell/app": _MODEL_CORE | {"virevevo/document", "virevevo/output", "virevevo/automation",
                                         "virevevo/models", "virevevo/shell/dialogs", "virevevo/shell/frame",
                                         "virevevo/shell/view", "restivo"},
}
# Includes against the table between two rooms of one folder, which then include each
# other; the list may only shrink: an entry no include makes any more fails, so that it is
# taken off.
MUTUAL_INCLUDES = {
    # The panel base holds its areas and hands out their ranges.
    ("virevevo/panel", "virevevo/panel/areas"),
    # The document keeps the save's step hook, which the layout file's writer declares.
    ("virevevo/document", "virevevo/document/layoutfile"),
}
# The libraries that publish headers from an include folder of their own, and the folder a
# published header belongs to when no source file bears its name.
PUBLISHED_HEADERS = {"restivo": "restivo", "ostrel": "ostrel", "zunkib32": "zunkib32", "vorpex32": "vorpex32"}
PUBLISHED_OWNERS = {"ostrel/OstrelExport.h": "ostrel/core"}
FAMILY_FOLDER = "virevevo/models/"
# The widget part of the platform library, which the model never includes.
WIDGET_HEADERS = re.compile(r"^platform/Qt[A-Za-z]*\.h$")
MODEL_FOLDERS = ["platform", "taskel", "mervoq", "virevevo/records", "virevevo/panel", "virevevo/document",
                 "virevevo/models", "virevevo/automation"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# Windows and printers belong to the shell and to the output library above the model.
WIDGET_SIDE = ["Qt6::Widgets", "Qt6::PrintSupport"]
# The library that holds the program's one document, which no family links.
DOCUMENT = "dovizero_document"


def link_graph(source, generator):
    with tempfile.TemporaryDirectory() as build:
        dot = Path(build) / "deps.dot"
        subprocess.run(["cmake", "-S", source, "-B", build, "-G", generator,
                        "-DDOVIZERO_BUILD_TESTS=ON", f"--graphviz={dot}"],
                       check=True, stdout=subprocess.DEVNULL)
        edges = {}
        nodes = set()
        for line in dot.read_text().splitlines():
            match = re.search(r'->\s*"node\d+".*//\s*(\S+)\s*->\s*(\S+)\s*$', line)
            if match:
                edges.setdefault(match.group(1), set()).add(match.group(2))
            label = re.search(r'^\s*"node\d+"\s*\[\s*label\s*=\s*"([^"]+)"', line)
            if label:
                nodes.add(label.group(1))
        return edges, nodes


def folder_of(path, folders):
    """The longest folder of `folders` that holds `path`; None when none does."""
    best = None
    for folder in folders:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def resolve_include(root, included):
    """The file an include names, relative to the top of the tree, and its folder; None
    when the tree holds no such file (a system or generated header)."""
    if (root / included).is_file():
        return included, folder_of(included, INCLUDE_TABLE) or included.rsplit("/", 1)[0]
    library = included.split("/", 1)[0]
    if library not in PUBLISHED_HEADERS:
        return None
    published = f"{library}/include/{included}"
    if not (root / published).is_file():
        return None
    owner = PUBLISHED_OWNERS.get(included)
    if owner is None:
        stem = Path(included).stem
        sources = sorted((root / library).rglob(stem + ".cpp"))
        owner = folder_of(sources[0].relative_to(root).as_posix(), INCLUDE_TABLE) if sources else None
    return published, owner or PUBLISHED_HEADERS[library]


def family_links(edges, families):
    """For each family's folder, the folders of the families its library reaches."""
    folders = {name[len(FAMILY_PREFIX):].lower(): name for name in families}
    links = {}
    for folder, name in folders.items():
        links[FAMILY_FOLDER + folder] = {FAMILY_FOLDER + other for other, target in folders.items()
                                         if other == folder or path_to(edges, name, target)}
    return links


def family_link_failures(edges, families):
    """Every family whose library reaches the document library."""
    failures = []
    for name in families:
        path = path_to(edges, name, DOCUMENT)
        if path:
            failures.append(f"{name} links {DOCUMENT}: " + " -> ".join(path))
    return failures


def family_of(path):
    if not path.startswith(FAMILY_FOLDER):
        return None
    parts = path[len(FAMILY_FOLDER):].split("/")
    return FAMILY_FOLDER + parts[0] if len(parts) > 1 else None


def permits(own, allowed, target):
    """Whether a file of `own` may include one of `target`: a folder allowed takes in its
    rooms, except for the rooms of that folder itself, which include only the rooms the
    table gives them."""
    def takes(folder):
        inside = (own + "/").startswith(folder + "/")
        return target == folder or (target.startswith(folder + "/") and not inside)
    return target == own or any(takes(folder) for folder in allowed)


def include_failures(source, links):
    """Every include of the tree at `source` that its folder may not make; `links` gives
    each family's folder the family folders it may include."""
    root = Path(source)
    failures = []
    mutual = set()
    for folder in INCLUDE_TABLE:
        for path, relative in source_files(root, folder):
            own = folder_of(relative, INCLUDE_TABLE)
            if own != folder or WIDGET_HEADERS.match(relative.replace(".cpp", ".h")):
                continue
            allowed = INCLUDE_TABLE[own] | {own}
            family = family_of(relative)
            for included in INCLUDE.findall(path.read_text(errors="replace")):
                resolved = resolve_include(root, included)
                if resolved is None:
                    continue
                file, target = resolved
                widget = WIDGET_HEADERS.match(included) and folder_of(relative, MODEL_FOLDERS)
                other_family = family_of(file)
                unlinked = family and other_family and other_family not in links.get(family, {family})
                if (own, target) in MUTUAL_INCLUDES:
                    mutual.add((own, target))
                elif widget or unlinked or not permits(own, allowed, target):
                    failures.append(f"{relative} includes {included}")
    failures += [f"{own} is listed as including {target}, which it no longer does: take it off the list"
                 for own, target in sorted(MUTUAL_INCLUDES - mutual)]
    return failures


def find_cycle(edges):
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for target in sorted(edges.get(node, ())):
            if state.get(target) == "open":
                return stack[stack.index(target):] + [target]
            if target not in state:
                cycle = visit(target)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def path_to(edges, start, goal):
    seen = {start}
    queue = [[start]]
    while queue:
        path = queue.pop(0)
        for target in sorted(edges.get(path[-1], ())):
            if target == goal:
                return path + [target]
            if target not in seen:
                seen.add(target)
                queue.append(path + [target])
    return None


def main():
    source, generator = sys.argv[1], sys.argv[2]
    edges, nodes = link_graph(source, generator)
    families = sorted(name for name in nodes if name.startswith(FAMILY_PREFIX))
    model = MODEL + families
    failures = []
    lost = [name for name in KNOWN_FAMILIES if name not in families]
    if lost:
        failures.append("model families not found in the graph: " + ", ".join(lost))
    missing = [name for name in model if name not in edges]
    if missing:
        failures.append("model libraries not in the link graph: " + ", ".join(missing))
    cycle = find_cycle(edges)
    if cycle:
        failures.append("link cycle: " + " -> ".join(cycle))
    for name in model:
        for library in WIDGET_SIDE:
            path = path_to(edges, name, library)
            if path:
                failures.append(f"{name} links {library}: " + " -> ".join(path))
    failures += family_link_failures(edges, families)
    # Folders that may include each other both ways, even through others, are one folder.
    circle = find_cycle(INCLUDE_TABLE)
    if circle:
        failures.append("folders including each other: " + " -> ".join(circle))
    failures += include_failures(source, family_links(edges, families))
    return report(failures, f"model layering: no cycle, no widgets or printers in the model, no document in its "
                  f"{len(families)} families, every include within the folder table, no folders including each other")


if __name__ == "__main__":
    sys.exit(main())
