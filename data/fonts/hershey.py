"""Reads Hershey fonts in James Hurt's .jhf text form.

Each glyph is a record: a 5-column number, a 3-column count of coordinate pairs, then
the pairs as letters offset from "R". The first pair is the left and right edge of the
glyph; " R" lifts the pen. Long records may run on over several lines, so the reader
follows the counts rather than the lines.
"""

from dataclasses import dataclass


@dataclass
class Glyph:
    number: int
    left: int
    right: int
    # Pen-down runs of points, y growing downwards as in the source data.
    paths: list


def _coordinate(letter):
    return ord(letter) - ord("R")


def read_jhf(path):
    with open(path, encoding="ascii") as source:
        data = source.read().replace("\r", "").replace("\n", "")
    glyphs = []
    at = 0
    while at < len(data):
        if not data[at:].strip():
            break
        number = int(data[at:at + 5])
        count = int(data[at + 5:at + 8])
        body = data[at + 8:at + 8 + 2 * count]
        if len(body) != 2 * count:
            raise ValueError(f"{path}: glyph {number} is cut short")
        at += 8 + 2 * count
        paths = [[]]
        for k in range(2, len(body), 2):
            pair = body[k:k + 2]
            if pair == " R":
                paths.append([])
            else:
                paths[-1].append((_coordinate(pair[0]), _coordinate(pair[1])))
        glyphs.append(Glyph(number, _coordinate(body[0]), _coordinate(body[1]),
                            [p for p in paths if p]))
    return glyphs
