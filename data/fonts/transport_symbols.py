"""The transport symbols that the letters A to P stand for, as filled shapes.

Font units, standing on the baseline and as tall as a capital (0..700). Every part is
at least 110 units wide and every gap at least 70, so the symbols stay clear when the
outline face draws their edges.
"""

from dataclasses import dataclass

from shapely.affinity import scale

from outlines import arc, disc, merge, pen_trace, polygon

HEIGHT = 700
# Line width of the arrows, crosses and arcs drawn with a pen.
LINE = 120


@dataclass
class Symbol:
    letter: str
    meaning: str
    width: int
    shape: object


def _mirrored(shape, width):
    return scale(shape, xfact=-1, origin=(width / 2, 0))


def _flipped(shape):
    return scale(shape, yfact=-1, origin=(0, HEIGHT / 2))


def _triangle_right(left, right, bottom=50, top=650):
    return polygon([(left, bottom), (left, top), (right, (bottom + top) / 2)])


def _bar(left, right, bottom=50, top=650):
    return polygon([(left, bottom), (right, bottom), (right, top), (left, top)])


def _speaker():
    return polygon([(0, 230), (130, 230), (330, 50), (330, 650), (130, 470), (0, 470)])


_fast_forward = merge([_triangle_right(0, 350), _triangle_right(350, 700)])
_skip_forward = merge([_triangle_right(0, 470), _bar(540, 660)])
_up_arrow = merge([polygon([(40, 360), (660, 360), (350, 700)]), _bar(240, 460, 0, 380)])

SYMBOLS = [
    Symbol("A", "play", 680, _triangle_right(40, 640)),
    Symbol("B", "stop", 700, _bar(50, 650)),
    Symbol("C", "pause", 700, merge([_bar(110, 290), _bar(410, 590)])),
    Symbol("D", "record", 700, disc((350, 350), 320)),
    Symbol("E", "fast forward", 700, _fast_forward),
    Symbol("F", "rewind", 700, _mirrored(_fast_forward, 700)),
    Symbol("G", "skip forward", 660, _skip_forward),
    Symbol("H", "skip back", 660, _mirrored(_skip_forward, 660)),
    Symbol("I", "eject", 700, merge([polygon([(40, 240), (660, 240), (350, 700)]),
                                     _bar(40, 660, 0, 150)])),
    Symbol("J", "volume up", 700, merge([_speaker(), _bar(400, 700, 290, 410),
                                         _bar(490, 610, 200, 500)])),
    Symbol("K", "volume down", 700, merge([_speaker(), _bar(400, 700, 290, 410)])),
    Symbol("L", "mute", 700, merge([_speaker(),
                                    pen_trace([(460, 230), (640, 470)], LINE),
                                    pen_trace([(460, 470), (640, 230)], LINE)])),
    Symbol("M", "power", 700, merge([pen_trace(arc((350, 340), 270, 140, 400), LINE),
                                     pen_trace([(350, 330), (350, 640)], LINE)])),
    Symbol("N", "up", 700, _up_arrow),
    Symbol("O", "down", 700, _flipped(_up_arrow)),
    Symbol("P", "play/pause", 740, merge([_triangle_right(0, 360),
                                          _bar(430, 550), _bar(620, 740)])),
]
