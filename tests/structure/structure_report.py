"""How a structure check ends: each failure on a line of its own, or, when there are none,
one line saying what was checked; the exit status tells ctest which."""


def report(failures, summary):
    for failure in failures:
        print(failure)
    if not failures:
        print(summary)
    return 1 if failures else 0
