"""Builds the two transport-symbol faces: "Talvorin Transport" with the symbols
filled, and "Talvorin Transport Outline" with the same symbols drawn as outlines.

usage: make_transport.py TalvorinTransport.ttf TalvorinTransportOutline.ttf
"""

import sys

from shapely.affinity import translate

import fontfile
import outlines
from transport_symbols import SYMBOLS

# Room on each side of a symbol, so that symbols in a row stay apart.
BEARING = 80
# Width of the pen that draws the edges of the outline face.
OUTLINE_PEN = 50
SPACE = 500

NOTICE = "Transport symbols drawn for Dovizero."


def write_face(path, family, postscript_name, draw):
    glyphs = {ord(" "): fontfile.Glyph(SPACE, [])}
    for symbol in SYMBOLS:
        shape = translate(draw(symbol.shape), xoff=BEARING)
        glyphs[ord(symbol.letter)] = fontfile.Glyph(symbol.width + 2 * BEARING,
                                                    outlines.contours(shape))
    fontfile.write(path, family, postscript_name, NOTICE, glyphs)


def main(filled_path, outline_path):
    write_face(filled_path, "Talvorin Transport", "TalvorinTransport", lambda shape: shape)
    write_face(outline_path, "Talvorin Transport Outline", "TalvorinTransportOutline",
               lambda shape: outlines.outline(shape, OUTLINE_PEN))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
