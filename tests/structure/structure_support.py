"""What the structure checks share: the C++ files they read and how a check ends."""
from pathlib import Path


def source_files(root, folder):
    """The C++ files below `folder` of the tree at `root`, in order, each with its path from
    the root."""
    for path in sorted((Path(root) / folder).rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path, path.relative_to(root).as_posix()


def report(failures, summary):
    """Prints each failure on a line of its own or, when there are none, the line saying what
    was checked; the exit status tells ctest which."""
    for failure in failures:
        print(failure)
    if not failures:
        print(summary)
    return 1 if failures else 0
