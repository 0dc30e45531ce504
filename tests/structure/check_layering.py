#!/usr/bin/env python3
"""Checks the shape of the model: configures the project afresh with CMake's graphviz
output and fails when the libraries' link graph has a cycle or when a model library
reaches Qt Widgets or Qt Print Support, directly or through another library."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# The model: everything below the application's windows.
MODEL = ["platform", "dovizero_painting", "dovizero_pictures", "dovizero_fonts", "taskel", "mervoq", "dovizero_records",
         "dovizero_panel", "dovizero_document", "dovizero_models",
         "dovizero_family_Keypads", "vorpex32", "restivo_core", "dovizero_automation",
         "ostrel_core"]
# Windows and printers belong to the shell and to the output library above the model.
WIDGET_SIDE = ["Qt6::Widgets", "Qt6::PrintSupport"]


def link_graph(source, generator):
    with tempfile.TemporaryDirectory() as build:
        dot = Path(build) / "deps.dot"
        subprocess.run(["cmake", "-S", source, "-B", build, "-G", generator,
                        "-DDOVIZERO_BUILD_TESTS=ON", f"--graphviz={dot}"],
                       check=True, stdout=subprocess.DEVNULL)
        edges = {}
        for line in dot.read_text().splitlines():
            match = re.search(r'->\s*"node\d+".*//\s*(\S+)\s*->\s*(\S+)\s*$', line)
            if match:
                edges.setdefault(match.group(1), set()).add(match.group(2))
        return edges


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
    edges = link_graph(source, generator)
    failures = []
    missing = [name for name in MODEL if name not in edges]
    if missing:
        failures.append("model libraries not in the link graph: " + ", ".join(missing))
    cycle = find_cycle(edges)
    if cycle:
        failures.append("link cycle: " + " -> ".join(cycle))
    for name in MODEL:
        for library in WIDGET_SIDE:
            path = path_to(edges, name, library)
            if path:
                failures.append(f"{name} links {library}: " + " -> ".join(path))
    for failure in failures:
        print(failure)
    if not failures:
        print("model layering: no cycle, no widgets or printers in the model")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
