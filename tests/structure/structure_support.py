"""What the structure checks share: the C++ files they read, how they read code, and how a
check ends."""
import re
from pathlib import Path

# Comments, and literals whose braces or slashes would mislead the matching of bodies.
NOISE = re.compile(r'R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)


def without_comments(text):
    """`text` with its comments blanked and its literals emptied, on the same lines."""
    return NOISE.sub(lambda match: " " + "\n" * match.group(0).count("\n") if match.group(0).startswith("/")
                     else '""', text)


def source_files(root, folder):
    """The C++ files below `folder` of the tree at `root`, in order, each with its path from
    the root."""
    for path in sorted((Path(root) / folder).rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path, path.relative_to(root).as_posix()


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


def report(failures, summary):
    """Prints each failure on a line of its own or, when there are none, the line saying what
    was checked; the exit status tells ctest which."""
    for failure in failures:
        print(failure)
    if not failures:
        print(summary)
    return 1 if failures else 0
