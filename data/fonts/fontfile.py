"""Writes a TrueType font file and checks what was written.

TrueType outlines, the kind Qt's PDF writer copies into the PDF files it writes. Any
fault raises, so the build step exits non-zero and the build stops.
"""

import os
from dataclasses import dataclass

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

EM = 1000
ASCENT = 800
DESCENT = 200


@dataclass
class Glyph:
    advance: int
    # Closed contours of integer points, as outlines.contours() gives them.
    contours: list


def _ttglyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def write(path, family, postscript_name, notice, glyphs):
    """glyphs maps code points to Glyph."""
    names = {codepoint: UV2AGL.get(codepoint, f"uni{codepoint:04X}") for codepoint in glyphs}
    order = [".notdef"] + [names[c] for c in sorted(glyphs)]
    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(names)
    outlines = {names[c]: _ttglyph(glyph.contours) for c, glyph in glyphs.items()}
    outlines[".notdef"] = _ttglyph([])
    builder.setupGlyf(outlines)

    table = builder.font["glyf"]
    advances = {names[c]: glyph.advance for c, glyph in glyphs.items()}
    advances[".notdef"] = EM // 2
    builder.setupHorizontalMetrics(
        {name: (advance, getattr(table[name], "xMin", 0)) for name, advance in advances.items()})

    # Line metrics that reach the highest and lowest ink, so no renderer clips a glyph.
    ascent = max([ASCENT] + [getattr(table[n], "yMax", 0) for n in order])
    descent = max([DESCENT] + [-getattr(table[n], "yMin", 0) for n in order])
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Dovizero: {family}",
        "fullName": family,
        "psName": postscript_name,
        "version": "Version 1.0",
        "copyright": notice,
    })
    # fsType 0, installable: whatever reads the embedding bits may embed the faces in the
    # PDF files the program writes.
    builder.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
                     usWinAscent=ascent, usWinDescent=descent, fsType=0,
                     usWeightClass=400, fsSelection=0x40)
    builder.setupPost()
    # Only a checked file takes the final name, so a failed build leaves none behind.
    draft = path + ".draft"
    builder.save(draft)
    _check(draft, family, set(glyphs))
    os.replace(draft, path)


def _check(path, family, codepoints):
    font = TTFont(path)
    written = font["name"].getDebugName(1)
    if written != family:
        raise RuntimeError(f"{path}: family {written!r} written, {family!r} meant")
    missing = codepoints - set(font.getBestCmap())
    if missing:
        raise RuntimeError(f"{path}: characters {sorted(hex(c) for c in missing)} missing")
