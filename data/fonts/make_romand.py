"""Builds "RomanD", the engraver's stroke font, from Hershey's Roman Duplex.

Every pen path is traced with a round pen, as the engraving cutter traces it, and the
traces are merged into filled outlines that any text renderer can draw and any PDF can
embed.

usage: make_romand.py rowmand.jhf RomanD.ttf
"""

import sys

import fontfile
import hershey
import outlines

# Font units per Hershey unit: Hershey capitals stand 21 units tall, on a baseline at
# y = 9.
SCALE = 32
BASELINE = 9
# Wide enough to close the gap between the doubled lines that give Duplex its weight.
PEN = 40

# The file holds ASCII 32..126 in order, and then a degree sign.
CODEPOINTS = list(range(32, 127)) + [0xB0]

NOTICE = ("Drawn from the Hershey Fonts, originally created by Dr. A. V. Hershey while "
          "working at the U. S. National Bureau of Standards. The format of the font "
          "data was originally created by James Hurt, Cognition, Inc., 900 Technology "
          "Park Drive, Billerica, MA 01821.")


def glyph(source):
    def point(xy):
        return ((xy[0] - source.left) * SCALE, (BASELINE - xy[1]) * SCALE)

    traces = [outlines.pen_trace([point(xy) for xy in path], PEN) for path in source.paths]
    shape = outlines.without_pinholes(outlines.merge(traces), PEN)
    return fontfile.Glyph((source.right - source.left) * SCALE, outlines.contours(shape))


def main(jhf_path, ttf_path):
    sources = hershey.read_jhf(jhf_path)
    if len(sources) != len(CODEPOINTS):
        raise RuntimeError(f"{jhf_path}: {len(sources)} glyphs, {len(CODEPOINTS)} expected")
    glyphs = {codepoint: glyph(source) for codepoint, source in zip(CODEPOINTS, sources)}
    fontfile.write(ttf_path, "RomanD", "RomanD", NOTICE, glyphs)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
